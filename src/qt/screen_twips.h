#pragma once
// Twips per pixel of the screen: 1440 divided by its logical dots per inch
// (15 at 96 dpi, the value used when there is no screen).
namespace kelvane::qt {

struct TwipsPerPixel {
  double x = 15, y = 15;
};

TwipsPerPixel ScreenTwipsPerPixel();

}  // namespace kelvane::qt
