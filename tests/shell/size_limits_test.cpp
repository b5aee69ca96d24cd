#include "shell/size_limits.h"

#include <gtest/gtest.h>

#include "app/kelvane.h"

namespace kelvane {
namespace {

TEST(SizeLimits, TheAnswerFollowsTheScreen) {
  struct Case {
    ScreenMetrics screen;
    MinMaxInfo expected;
  };
  const MinMaxInfo received{7, 8, 1, 2, 3, 4, 5, 6, 9, 10};
  for (const Case& c : {
           // The usual screen: 15 twips per pixel, 1920 x 1080 pixels.
           Case{{28800, 16200, 15, 15}, {7, 8, 1920, 1080, 0, 0, 960, 333, 1920, 1080}},
           Case{{16000, 12000, 12, 12}, {7, 8, 1333, 1000, 0, 0, 1200, 416, 1333, 1000}},
           // Fractions of a twip per pixel round to the nearest whole twip first.
           Case{{19200, 10800, 10.4, 9.6}, {7, 8, 1920, 1080, 0, 0, 1440, 500, 1920, 1080}},
           // A screen of more than 2880 dots per inch still divides by at least 1.
           Case{{1000, 1000, 0.3, 0.3}, {7, 8, 1000, 1000, 0, 0, 14400, 5000, 1000, 1000}},
       }) {
    EXPECT_EQ(AnswerMinMaxInfo(c.screen, received), c.expected) << c.screen.TwipsPerPixelX;
  }
}

TEST(SizeLimits, FromInstallationToRemovalTheWindowKeepsItsMinimum) {
  Kelvane app;
  int resizes = 0;
  app.ui.frmMain.Resize = [&] { ++resizes; };
  InstallSizeLimits(app);
  app.ui.frmMain.Move(-500, 20, 13500, 3000);
  EXPECT_EQ(app.ui.frmMain.Left, -500);
  EXPECT_EQ(app.ui.frmMain.Width, 14400);
  EXPECT_EQ(app.ui.frmMain.Height, 4995);  // 333 pixels
  app.ui.frmMain.SetSize(20000, 9000);
  EXPECT_EQ(app.ui.frmMain.Width, 20000);
  EXPECT_EQ(resizes, 2);
  // Asked from code (a stored size, a project's drawing area), the window
  // stays within the screen of 1920 x 1080 pixels; the windowing system's
  // own report of a larger window is taken as it is.
  app.ui.frmMain.SetSize(1e30f, 40000);
  EXPECT_EQ(app.ui.frmMain.Width, 28800);
  EXPECT_EQ(app.ui.frmMain.Height, 16200);
  app.ui.frmMain.TakeSize(38400, 3000);
  EXPECT_EQ(app.ui.frmMain.Width, 38400);
  EXPECT_EQ(app.ui.frmMain.Height, 4995);
  RemoveSizeLimits(app);
  app.ui.frmMain.SetSize(13500, 3000);
  EXPECT_EQ(app.ui.frmMain.Width, 13500);
  EXPECT_EQ(app.ui.frmMain.Height, 3000);
}

TEST(SizeLimits, OnAScreenSmallerThanTheMinimumTheMinimumPrevails) {
  Kelvane app;
  app.platform.screen = ScreenMetrics{12000, 3000, 15, 15};
  InstallSizeLimits(app);
  app.ui.frmMain.SetSize(20000, 9000);
  EXPECT_EQ(app.ui.frmMain.Width, 14400);
  EXPECT_EQ(app.ui.frmMain.Height, 4995);
}

}  // namespace
}  // namespace kelvane
