/*
 * Checks the main window against the controls it shows: the defaults of a first run, menus and
 * toolbars, the layout after a resize, the smallest size, maximising, the Delete key and the
 * timers. Data is followed both ways. Changes made to the controls inside Do must show in the
 * widgets once it returns, while a resize made on the window must reach frmMain and the layout
 * once the events are processed. Controls measure in twips and widgets in pixels, 15 twips to the
 * pixel, so expected values are converted with Px or ClientFor.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include "controls/window.h"
#include "qt/picture_widget.h"
#include "qt/pixels.h"
#include "qt/program_fixture.h"
#include "qt/sprite_strip_view.h"
#include "shell/layout.h"

namespace kelvane::qt {
namespace {

using ::testing::ElementsAre;

// Keeps the order of the names given, so a list taken from the menu tree comes back in menu order
// and can be compared as a whole.
QStringList Checked(MainWindow& w, const std::vector<std::string>& names) {
  QStringList on;
  for (const std::string& n : names)
    if (w.menuItem(n)->isChecked()) on << QString::fromStdString(n);
  return on;
}

TEST_F(ProgramTest, FirstRunShowsTheDefaults) {
  Start();
  MainWindow& w = window();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Kelvane");
  // 1200, 1200, 13500 x 5000 twips, widened to the smallest width allowed.
  EXPECT_EQ(w.pos(), QPoint(80, 80));
  // ClientFor turns the outer size in twips into the client size in pixels that a widget's size
  // and resize work with, leaving room for the frame.
  EXPECT_EQ(w.size(), w.ClientFor(14400, 5000));
  EXPECT_EQ(w.minimumSize(), w.ClientFor(14400, 4995));
  // The layout leaves 14400 - 120 = 14280 by 5000 - 1900 = 3100 twips, which is 952 by 206.67
  // pixels, rounded to 207.
  EXPECT_EQ(w.drawingArea()->geometry(), QRect(0, 48, 952, 207));
  EXPECT_EQ(w.panel(5)->text(), "H: 3100     W: 14280");
  EXPECT_FALSE(w.phaseStrip()->isVisible());
  EXPECT_FALSE(w.spriteStrip()->frame()->isVisible());
  EXPECT_FALSE(w.spriteStrip()->scrollBar()->isVisible());
  EXPECT_FALSE(w.animationClock()->isActive());
  EXPECT_FALSE(w.fireworksClock()->isActive());

  // The check entries are collected from the menu tree itself, so an entry that is checked by
  // mistake shows up in the comparison too. The tree holds pointers to members, hence the .* on
  // the menu.
  std::vector<std::string> checks;
  for (const auto& menu : MenuBar::Tree())
    for (auto entry : menu.entries)
      if ((app().ui.menu.*entry).Kind == MenuKind::Check) checks.push_back((app().ui.menu.*entry).Name);
  EXPECT_EQ(checks.size(), 20u);
  EXPECT_EQ(Checked(w, checks), QStringList({"mnuIgnoreBarriers", "mnuWalls", "mnuCeiling", "mnuAutoResume",
                                             "mnuUseDirectional", "mnuReverseModel"}));
  QStringList pressed;
  for (const Button& b : app().ui.Toolbar1.Buttons)
    if (b.Style == ButtonStyle::Check && w.commandButton(b.Key)->isChecked()) pressed << QString::fromStdString(b.Key);
  EXPECT_EQ(pressed, QStringList({"animation", "simple", "draw", "same", "ball", "line"}));

  // A first run has no projects and no sprites, so each list shows just its placeholder.
  EXPECT_EQ(w.projectList()->currentText(), "no file found");
  EXPECT_EQ(w.spriteList()->count(), 1);
  EXPECT_EQ(w.spriteList()->itemText(0), "<none>");
}

TEST_F(ProgramTest, TheMenuBarAndToolbarsAreBuiltFromTheControls) {
  Start();
  MainWindow& w = window();
  const QList<QAction*> tops = w.menuBar()->actions();
  ASSERT_EQ(tops.size(), 11);
  EXPECT_EQ(tops[0]->text(), "&Global");
  EXPECT_EQ(tops[3]->text(), "&Structures");
  EXPECT_EQ(w.menuItem("mnuCeiling")->text(), "&Ceiling as  Barrier");
  EXPECT_EQ(w.menuItem("mnuSetZero")->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(w.menuItem("mnuRemoveNodes")->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(w.menuItem("mnuRemoveLinks")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  EXPECT_TRUE(w.menuItem("mnuDisplayPath")->isCheckable());
  EXPECT_FALSE(w.menuItem("mnuAbout")->isCheckable());

  QAction* start = w.commandButton("start");
  EXPECT_EQ(start->toolTip(), "Start Animation");
  EXPECT_FALSE(start->icon().isNull());
  EXPECT_TRUE(start->isCheckable());
  EXPECT_EQ(w.projectList()->parentWidget(), w.commandToolbar());
  EXPECT_EQ(w.spriteList()->parentWidget(), w.settingsToolbar());
  // The arrow beside the button belongs to the QToolButton that the toolbar makes for the action,
  // not to the action, so the widget has to be looked up.
  auto* gravity = qobject_cast<QToolButton*>(w.settingsToolbar()->widgetForAction(w.settingsButton("gravity")));
  ASSERT_TRUE(gravity);
  EXPECT_EQ(gravity->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(w.settingsButton("gravity")->toolTip(), "Gravity: 1");
  EXPECT_EQ(w.panel(1)->width(), Px(1000, 15));
  EXPECT_EQ(w.panel(4)->width(), Px(1440, 15));
}

// Goes through the four combinations of sprite browser and phase strip. For the first, H is 7555 +
// 150 = 7705 and the drawing area gets 7705 - 1900 = 5805 twips; with both strips shown, H is 8155
// and 8155 - 3705 = 4450 are left.
TEST_F(ProgramTest, TheDrawingAreaTakesWhatThePanelsLeave) {
  Start();
  MainWindow& w = window();
  struct Case {
    bool browser, phase;
    int allowance;  // twips the drawing area is shorter than the window
  };
  // Sizes of whole pixels at 15 twips per pixel, beyond the frame's allowances.
  const float W = 16020;
  float H = 7555;
  for (const Case c : {Case{false, false, 1900}, Case{true, false, 2795}, Case{false, true, 2795},
                       Case{true, true, 3705}}) {
    SCOPED_TRACE(std::to_string(c.browser) + std::to_string(c.phase));
    // A new height for each case makes every resize a real one. Resizing to the size the window
    // already has would bring no resize event, and the layout of the case before could remain.
    H += 150;
    Do([&] {
      app().ui.menu.mnuDisplayBrowser.Checked = c.browser;
      app().ui.menu.mnuDisplayAngleManager.Checked = c.phase;
      app().ui.Frame1.Visible = app().ui.HScroll1.Visible = c.browser;
      app().ui.picPhase.Visible = c.phase;
    });
    w.resize(w.ClientFor(W, H));  // as the user's drag does
    QCoreApplication::processEvents();
    EXPECT_EQ(app().ui.frmMain.Width, W);
    EXPECT_EQ(app().ui.frmMain.Height, H);
    EXPECT_EQ(app().ui.picS.Height, H - c.allowance);
    EXPECT_EQ(w.drawingArea()->height(), Px(H - c.allowance, 15));
    EXPECT_EQ(w.drawingArea()->width(), Px(W - 120, 15));
    EXPECT_EQ(w.panel(5)->text().toStdString(), "H: " + std::to_string(static_cast<int>(H) - c.allowance) + "     W: 15900");
    EXPECT_EQ(w.phaseStrip()->isVisible(), c.phase);
    if (c.phase) {
      EXPECT_EQ(w.phaseStrip()->y(), Px(H - 2055, 15));
    }
    if (c.browser) {
      // With the phase strip below it, the scroll bar moves up by 2310 - 1410 = 900 twips.
      EXPECT_EQ(w.spriteStrip()->scrollBar()->y(), Px(H - (c.phase ? 2310 : 1410), 15));
    }
    // The lowest control ends where the status bar begins, give or take
    // the layout's rounding.
    int lowest = w.drawingArea()->geometry().bottom();
    if (c.browser) lowest = std::max(lowest, w.spriteStrip()->scrollBar()->geometry().bottom());
    if (c.phase) lowest = std::max(lowest, w.phaseStrip()->geometry().bottom());
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge. Each
    // strip's place and height are rounded to pixels separately, which may add up to two; the
    // drawing area alone must fit exactly.
    EXPECT_NEAR(lowest + 1, w.centralWidget()->height(), c.browser || c.phase ? 2 : 0);
  }
}

TEST_F(ProgramTest, TheWindowKeepsItsSmallestSize) {
  Start();
  MainWindow& w = window();
  // Qt holds the resize to the minimum size, and the controls must be told the size the window
  // really got, not the one asked for.
  w.resize(300, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.size(), w.minimumSize());
  EXPECT_EQ(app().ui.frmMain.Width, 14400);
  EXPECT_EQ(app().ui.frmMain.Height, 4995);
}

TEST_F(ProgramTest, MaximisingFillsTheScreenFromItsCorner) {
  Start();
  MainWindow& w = window();
  w.showMaximized();
  QCoreApplication::processEvents();
  EXPECT_EQ(app().ui.frmMain.State, WindowState::Maximized);
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  EXPECT_EQ(app().ui.frmMain.Left, 0);
  EXPECT_EQ(app().ui.frmMain.Top, 0);
  // The size depends on the screen the test runs on, so the label is compared with the control's
  // text instead of a fixed one.
  EXPECT_EQ(w.panel(5)->text().toStdString(), app().ui.StatusBar1.Panel(5));
  // Closed maximised, the window opens next time as the last normal close left it.
  Close();
  // Closing while maximised stores no width at all. As no normal close came before it here, the
  // next start falls back to the defaults, 1200 / 15 = 80 pixels from each edge.
  EXPECT_FALSE(Stored("MainWidth").isValid());
  Start();
  EXPECT_EQ(window().pos(), QPoint(80, 80));
  EXPECT_FALSE(window().isMaximized());
}

// Del and Shift+Del are menu shortcuts and also editing keys of the project name. The spies count
// how often the menu entries run, and the counts must stay put while the name has the focus.
TEST_F(ProgramTest, DelReachesTheMenuUnlessTheProjectNameIsBeingEdited) {
  Start();
  MainWindow& w = window();
  w.activateWindow();
  // Shortcuts and focus work only in an active window, and activation may take a while.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QSignalSpy removeNodes(w.menuItem("mnuRemoveNodes"), &QAction::triggered);
  QSignalSpy removeLinks(w.menuItem("mnuRemoveLinks"), &QAction::triggered);
  EXPECT_TRUE(w.drawingArea()->hasFocus());
  QTest::keyClick(w.drawingArea(), Qt::Key_Delete);
  QTest::keyClick(w.drawingArea(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(removeNodes.count(), 1);
  EXPECT_EQ(removeLinks.count(), 1);

  QLineEdit* edit = w.projectList()->lineEdit();
  ClickNameField();
  Press(Qt::Key_Home);
  Press(Qt::Key_Delete);
  EXPECT_EQ(removeNodes.count(), 1);
  // Home puts the cursor before the text, so Delete takes the "n" of "no file found".
  EXPECT_EQ(edit->text(), "o file found");

  QTest::mouseClick(w.drawingArea(), Qt::LeftButton, {}, QPoint(300, 100));
  EXPECT_TRUE(w.drawingArea()->hasFocus());
}

TEST_F(ProgramTest, TheTimersFollowTheClocks) {
  Start();
  MainWindow& w = window();
  Do([&] {
    app().ui.Timer1.Interval = 35;
    app().ui.Timer1.Enabled = true;
    app().ui.timerFireWorks.Enabled = true;
  });
  EXPECT_TRUE(w.animationClock()->isActive());
  EXPECT_EQ(w.animationClock()->interval(), 35);
  EXPECT_TRUE(w.fireworksClock()->isActive());
  EXPECT_EQ(w.fireworksClock()->interval(), 500);
  // A QTimer with an interval of 0 would fire on every pass of the event loop, so the widget's
  // timer has to stop even though Timer1 is still enabled.
  Do([&] { app().ui.Timer1.Interval = 0; });  // a clock without a rate does not tick
  EXPECT_FALSE(w.animationClock()->isActive());
}

}  // namespace
}  // namespace kelvane::qt
