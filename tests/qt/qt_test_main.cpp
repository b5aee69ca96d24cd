// Runs the Qt tests inside one QApplication on the offscreen platform, on a
// desktop of known screens: two side by side at 96 dpi, or the one that
// KELVANE_TEST_SCREENS names.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QByteArray screens = qgetenv("KELVANE_TEST_SCREENS");
  if (screens.isEmpty()) screens = KELVANE_TEST_SCREENS_DEFAULT;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
