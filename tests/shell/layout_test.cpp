/*
 * Resizes, minimises and shows the main window of a Kelvane without any real window, and checks
 * where the layout puts the controls. Setting a size or state raises the event that runs the
 * layout, which reads the check marks, moves the controls, writes the size to status panel 5 and
 * redraws through app.redraw. A logging redraw records those calls, so the tests also see how
 * often a layout ran.
 */
#include "shell/layout.h"

#include <gmock/gmock.h>

#include "app/kelvane.h"
#include "fakes/call_log.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class Layout : public ::testing::Test {
 protected:
  Layout() { app.redraw = &redraw; }
  void Panels(bool browser, bool phase) {
    app.ui.menu.mnuDisplayBrowser.Checked = browser;
    app.ui.menu.mnuDisplayAngleManager.Checked = phase;
  }

  Kelvane app;
  // Must stay above redraw, which is built with a reference to it.
  CallLog calls;
  LoggingRedraw redraw{calls};
};

TEST_F(Layout, PlacesThePanelsByTheirCheckMarks) {
  struct Case {
    bool browser, phase;
    float picS, phaseTop, scrollTop;  // heights and tops; 0 for a control left where it was
    std::vector<std::string> calls;
  };
  const float H = 7000;
  const std::vector<std::string> scene = {"DisplayScene(-1,-1)"};
  const std::vector<std::string> both = {"DrawPhaseManager(0)", "DisplayScene(-1,-1)"};
  // With both panels shown, H = 7000 gives a drawing area 3295 high and the scroll bar at 4690.
  // The bar's foot, 4690 + 255 = 4945, meets the top of the phase panel.
  for (const Case& c : {Case{false, false, H - 1900, 0, 0, scene}, Case{true, false, H - 2795, 0, H - 1410, scene},
                        Case{false, true, H - 2795, H - 2055, 0, both},
                        Case{true, true, H - 3705, H - 2055, H - 2310, both}}) {
    SCOPED_TRACE(std::to_string(c.browser) + std::to_string(c.phase));
    Kelvane a;
    CallLog log;
    LoggingRedraw r{log};
    a.redraw = &r;
    a.ui.menu.mnuDisplayBrowser.Checked = c.browser;
    a.ui.menu.mnuDisplayAngleManager.Checked = c.phase;
    // Zeroed first, so a control that the layout leaves alone still reads 0.
    a.ui.picPhase.Top = a.ui.HScroll1.Top = a.ui.Frame1.Top = 0;
    a.ui.frmMain.SetSize(15000, H);  // raises the resize event
    EXPECT_EQ(a.ui.picS.Top, 720);
    EXPECT_EQ(a.ui.picS.Height, c.picS);
    EXPECT_EQ(a.ui.picS.Width, 14880);
    EXPECT_EQ(a.ui.picPhase.Top, c.phaseTop);
    EXPECT_EQ(a.ui.picPhase.Height, 855);
    EXPECT_EQ(a.ui.HScroll1.Top, c.scrollTop);
    EXPECT_EQ(a.ui.HScroll1.Height, 255);
    EXPECT_EQ(a.ui.Frame1.Top, c.browser ? c.scrollTop - 720 : 0);
    EXPECT_EQ(a.ui.Frame1.Left, 120);  // the browser's scroll position is its own
    EXPECT_EQ(a.ui.Frame1.Width, 64000);
    // A panel that is not shown keeps its old width of 13335; a shown one gets 15000 - 120.
    EXPECT_EQ(a.ui.picPhase.Width, c.phase ? 14880 : 13335);
    EXPECT_EQ(a.ui.HScroll1.Width, c.browser ? 14880 : 13335);
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(a.ui.StatusBar1.Panel(5), "H: " + std::to_string(static_cast<int>(c.picS)) + "     W: 14880");
  }
}

TEST_F(Layout, ReportsTheSizeInTheUsersNumbers) {
  app.DecimalSeparator = ',';
  // 5000.25 - 1900 = 3100.25 and 14400.5 - 120 = 14280.5, both exact in a float.
  app.ui.frmMain.SetSize(14400.5f, 5000.25f);
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "H: 3100,25     W: 14280,5");
}

TEST_F(Layout, MinimisedChangesNothingAndRestoringLaysOutAgain) {
  app.ui.frmMain.SetSize(15000, 6000);
  app.ui.StatusBar1.Panel(5) = "hover text";
  calls.clear();
  app.ui.frmMain.SetState(WindowState::Minimized);
  app.ui.frmMain.SetSize(3000, 400);
  EXPECT_EQ(app.ui.picS.Height, 4100);
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "hover text");
  EXPECT_TRUE(calls.empty());
  // The size returns while the window is still minimised, so the single redraw below comes from
  // the change of state alone.
  app.ui.frmMain.SetSize(15000, 6000);
  app.ui.frmMain.SetState(WindowState::Normal);
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "H: 4100     W: 14880");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
}

TEST_F(Layout, AWindowBelowItsAllowancesGivesAnEmptyDrawingArea) {
  Panels(true, true);
  // 100 - 120 and 1000 - 3705 are both negative; the layout stops at zero.
  app.ui.frmMain.SetSize(100, 1000);
  EXPECT_EQ(app.ui.picS.Width, 0);
  EXPECT_EQ(app.ui.picS.Height, 0);
}

TEST_F(Layout, AShownWindowIsLaidOutOnceWhenFirstShown) {
  app.ui.frmMain.Show();
  app.ui.frmMain.Show();
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
}

}  // namespace
}  // namespace kelvane::testing
