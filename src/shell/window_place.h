#pragma once
// Where a stored window may open: somewhere on the desktop's screens.
#include "platform/screen.h"

namespace kelvane {

// The primary screen first; without a list, the primary screen at the
// desktop's origin.
std::vector<ScreenArea> ScreensOf(const ScreenMetrics& metrics);

// Whether a window's outer rectangle (twips) shares some area with at
// least one screen.
bool OnAnyScreen(const ScreenMetrics& metrics, double left, double top, double width, double height);

}  // namespace kelvane
