#include "qt/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelvane::qt {

TwipsPerPixel ScreenTwipsPerPixel() {
  TwipsPerPixel t;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return t;
  const double dx = screen->logicalDotsPerInchX(), dy = screen->logicalDotsPerInchY();
  if (dx > 0) t.x = 1440.0 / dx;
  if (dy > 0) t.y = 1440.0 / dy;
  return t;
}

}  // namespace kelvane::qt
