#pragma once
// Where a window may open: somewhere on the desktop's screens, and a small
// window wholly inside the room of its screen.
#include "platform/screen.h"

namespace kelvane {

// The primary screen first; without a list, the primary screen at the
// desktop's origin.
std::vector<ScreenArea> ScreensOf(const ScreenMetrics& metrics);

// Whether a window's outer rectangle (twips) shares some area with at
// least one screen.
bool OnAnyScreen(const ScreenMetrics& metrics, double left, double top, double width, double height);

// The room windows may take on the screen that shares the most area with a
// window's outer rectangle (twips); the primary screen's when it lies on
// none.
ScreenArea RoomFor(const ScreenMetrics& metrics, double left, double top, double width, double height);

struct WindowPlace {
  double Left = 0, Top = 0;
  bool operator==(const WindowPlace&) const = default;
};

// Where a window of this outer rectangle lies inside the room, its size
// kept: moved left or up by as much as it stands out on the right or at the
// bottom, then right or down where it stands out on the other side, so
// that a window larger than the room keeps its top-left corner (and title
// bar) in sight.
WindowPlace PlaceInside(const ScreenArea& room, double left, double top, double width, double height);

}  // namespace kelvane
