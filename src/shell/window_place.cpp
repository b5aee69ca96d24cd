#include "shell/window_place.h"

#include <algorithm>

namespace kelvane {

std::vector<ScreenArea> ScreensOf(const ScreenMetrics& metrics) {
  if (!metrics.Screens.empty()) return metrics.Screens;
  return {ScreenArea{0, 0, metrics.Width, metrics.Height}};
}

bool OnAnyScreen(const ScreenMetrics& metrics, double left, double top, double width, double height) {
  for (const ScreenArea& s : ScreensOf(metrics)) {
    const double across = std::min(left + width, s.Left + s.Width) - std::max(left, s.Left);
    const double down = std::min(top + height, s.Top + s.Height) - std::max(top, s.Top);
    if (across > 0 && down > 0) return true;
  }
  return false;
}

}  // namespace kelvane
