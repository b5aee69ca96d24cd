#pragma once
// Twips of the core as whole pixels of the screen. Widget coordinates stay
// within a range Qt accepts, whatever a stored geometry says.
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "qt/screen_twips.h"

namespace kelvane::qt {

inline int Px(double twips, double twipsPerPixel) {
  const double p = twips / twipsPerPixel;
  if (!std::isfinite(p)) return 0;
  return static_cast<int>(std::lround(std::clamp(p, -1.0e6, 1.0e6)));
}

// A size in pixels, at least one pixel each way.
inline QSize PxSize(double width, double height, TwipsPerPixel t) {
  return QSize(std::max(Px(width, t.x), 1), std::max(Px(height, t.y), 1));
}

inline QRect PxRect(double left, double top, double width, double height, TwipsPerPixel t) {
  return QRect(QPoint(Px(left, t.x), Px(top, t.y)), PxSize(width, height, t));
}

}  // namespace kelvane::qt
