#pragma once
// The screens the main window may live on, as the window-size limits and
// the placing of a stored window need them.
#include <vector>

namespace kelvane {

// A screen's place on the desktop, twips.
struct ScreenArea {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct ScreenMetrics {
  double Width = 28800, Height = 16200;           // the primary screen, twips (1920 x 1080 pixels at 15 twips per pixel)
  double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  // Every screen of the desktop, the primary one first; none known means
  // the primary screen alone, at the desktop's origin.
  std::vector<ScreenArea> Screens = {};
  // The part of each screen, in the same order, that windows may take: the
  // screen less its task bars and docks. None known means the whole screen.
  std::vector<ScreenArea> Available = {};
};

}  // namespace kelvane
