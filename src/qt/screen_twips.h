#pragma once
// Twips per pixel of the screen, a whole number that divides 1440, so that
// an inch, and every size the layout works out, is a whole number of pixels
// (15 at 96 dpi, the value used when there is no screen).
namespace kelvane::qt {

struct TwipsPerPixel {
  double x = 15, y = 15;
};

// The divisor of 1440 whose density (1440 / divisor dots per inch) lies
// nearest to `dotsPerInch`; a tie goes to the higher density. A density that
// is not a positive number gives 15.
int WholeTwipsPerPixel(double dotsPerInch);

// The primary screen's, from its logical dots per inch.
TwipsPerPixel ScreenTwipsPerPixel();

}  // namespace kelvane::qt
