/*
 * Works out how many twips make one screen pixel, rounded to a divisor of 1440, for each axis by
 * itself.
 */
#include "qt/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kelvane::qt {

int WholeTwipsPerPixel(double dotsPerInch) {
  constexpr int kTwipsPerInch = 1440;
  // Written as a negation so that NaN, which fails each comparison, also ends here.
  if (!(dotsPerInch > 0) || !std::isfinite(dotsPerInch)) return 15;
  int best = 1;
  double bestDistance = std::fabs(kTwipsPerInch - dotsPerInch);
  for (int d = 2; d <= kTwipsPerInch; ++d) {
    if (kTwipsPerInch % d != 0) continue;
    const double distance = std::fabs(static_cast<double>(kTwipsPerInch) / d - dotsPerInch);
    // Strictly nearer, so the smaller divisor stays on a tie: 108 dpi lies 12 from both 120 and
    // 96, and gives 12, not 15.
    if (distance < bestDistance) {
      best = d;
      bestDistance = distance;
    }
  }
  return best;
}

TwipsPerPixel ScreenTwipsPerPixel() {
  TwipsPerPixel t;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return t;
  t.x = WholeTwipsPerPixel(screen->logicalDotsPerInchX());
  t.y = WholeTwipsPerPixel(screen->logicalDotsPerInchY());
  return t;
}

}  // namespace kelvane::qt
