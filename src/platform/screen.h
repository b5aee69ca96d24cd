#pragma once
// The screen the main window lives on, as the window-size limits need it.
namespace kelvane {

struct ScreenMetrics {
  double Width = 28800, Height = 16200;           // twips (1920 x 1080 pixels at 15 twips per pixel)
  double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
};

}  // namespace kelvane
