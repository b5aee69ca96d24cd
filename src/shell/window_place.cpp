/*
 * Places windows by rectangle arithmetic: ScreensOf supplies a list, SharedArea measures the
 * overlap with each screen, RoomFor picks a room by it, and PlaceInside clamps a window into such
 * a room.
 */
#include "shell/window_place.h"

#include <algorithm>

namespace kelvane {

namespace {

// The area two rectangles share, 0 when they do not meet.
double SharedArea(const ScreenArea& s, double left, double top, double width, double height) {
  const double across = std::min(left + width, s.Left + s.Width) - std::max(left, s.Left);
  const double down = std::min(top + height, s.Top + s.Height) - std::max(top, s.Top);
  // Both extents are tested because two negative ones would multiply to a positive area.
  return across > 0 && down > 0 ? across * down : 0;
}

// Within [low, high - size] where it fits, at low where it does not.
double Clamp(double at, double size, double low, double high) { return std::max(std::min(at, high - size), low); }

}  // namespace

std::vector<ScreenArea> ScreensOf(const ScreenMetrics& metrics) {
  if (!metrics.Screens.empty()) return metrics.Screens;
  return {ScreenArea{0, 0, metrics.Width, metrics.Height}};
}

bool OnAnyScreen(const ScreenMetrics& metrics, double left, double top, double width, double height) {
  for (const ScreenArea& s : ScreensOf(metrics))
    if (SharedArea(s, left, top, width, height) > 0) return true;
  return false;
}

ScreenArea RoomFor(const ScreenMetrics& metrics, double left, double top, double width, double height) {
  const std::vector<ScreenArea> screens = ScreensOf(metrics);
  size_t best = 0;
  double most = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    const double shared = SharedArea(screens[i], left, top, width, height);
    // Strictly greater: a tie keeps the earlier screen, no overlap keeps index 0.
    if (shared > most) best = i, most = shared;
  }
  // Rooms pair with screens by index; a screen without one counts whole.
  return best < metrics.Available.size() ? metrics.Available[best] : screens[best];
}

WindowPlace PlaceInside(const ScreenArea& room, double left, double top, double width, double height) {
  // In a room from 0 to 1000, width 300 at 900 moves to 700; width 1200 gives -200, raised to 0.
  return {Clamp(left, width, room.Left, room.Left + room.Width), Clamp(top, height, room.Top, room.Top + room.Height)};
}

}  // namespace kelvane
