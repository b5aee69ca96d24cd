/*
 * Opens the about window and the node-path window in a running program and checks their place,
 * size and content. The state in app().ui and the views are compared in both directions: a change
 * made inside Do() must reach the view, and closing a view must clear the state behind it. The
 * about view is gone after closing, while the path view is only hidden and can be shown again.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "qt/picture_widget.h"
#include "qt/program_fixture.h"
#include "qt/small_window_views.h"
#include "shell/about_window.h"

namespace kelvane::qt {
namespace {

TEST_F(ProgramTest, AboutShowsTheVersionModallyOverTheMainWindow) {
  Start();
  window().menuItem("mnuAbout")->trigger();
  QCoreApplication::processEvents();
  AboutView* about = window().aboutWindow();
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isVisible());
  EXPECT_TRUE(about->isModal());
  EXPECT_EQ(about->windowTitle(), "About Kelvane");
  EXPECT_EQ(about->status()->text().toStdString(), AboutStatusText());
  EXPECT_TRUE(about->status()->text().endsWith("    Version: 5.5.282"));
  EXPECT_EQ(about->status()->geometry(), QRect(0, 120, 433, 25));
  EXPECT_EQ(about->size(), QSize(433, 141));
  // Centred with the outer sizes: (14400 - 6615) / 2 + 1200 twips across,
  // (5000 - 2620) / 2 + 1200 down.
  EXPECT_EQ(about->pos(), QPoint(340, 159));

  about->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(app().ui.frmAbout.Loaded);
  EXPECT_FALSE(window().aboutWindow());
}

TEST_F(ProgramTest, ThePathWindowShowsThePathAndClosingItUnchecksNodePath) {
  Start();
  Do([&] {
    PathWindow& path = app().ui.frmPath;
    path.Loaded = true;
    path.window.Move(1500, 6000, 7200, 2500);
    path.window.Visible = true;
    app().ui.menu.mnuDisplayPath.Checked = true;
    // At 15 twips per pixel the point lands on pixel 300 / 15 = 20 across and 600 / 15 = 40 down.
    // The colour keeps red in its lowest byte, so 0x0000FF is pure red.
    app().redraw->PathPoint(app(), 300, 600, 0x0000FF);
  });
  PathView* view = window().pathWindow();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), "Path of Selected Node");
  EXPECT_EQ(view->pos(), QPoint(100, 400));
  EXPECT_EQ(view->size(), QSize(472, 133));
  EXPECT_EQ(view->surface()->canvas().Image().pixel(20, 40), qRgb(255, 0, 0));

  // A click wipes the drawing but leaves the window open and its menu item checked.
  QTest::mouseClick(view->surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(view->surface()->canvas().Image().pixel(20, 40), qRgb(255, 255, 255));
  EXPECT_TRUE(window().menuItem("mnuDisplayPath")->isChecked());

  view->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(app().ui.menu.mnuDisplayPath.Checked);
  EXPECT_FALSE(window().menuItem("mnuDisplayPath")->isChecked());
  EXPECT_FALSE(app().ui.frmPath.Loaded);
  EXPECT_FALSE(view->isVisible());
  // Shown again, it starts empty.
  Do([&] {
    app().ui.frmPath.Loaded = true;
    app().ui.frmPath.window.Visible = true;
  });
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->surface()->canvas().Image().pixel(20, 40), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace kelvane::qt
