#pragma once
// Pictures the program draws for itself: the About window's banner and the
// windows' icons.
#include <QIcon>
#include <QImage>

namespace kelvane::qt {

// The 431 x 110 pixel banner of the About window.
QImage AboutBanner();
// The program's 16 x 16 icon: three nodes linked into a triangle.
QIcon ProgramIcon();

}  // namespace kelvane::qt
