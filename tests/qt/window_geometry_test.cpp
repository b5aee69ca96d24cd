// The main window on the desktop's screens: whole twips per pixel at any
// density, a drawing area as large as its widget whatever the window was
// asked to be, a stored window that lies off every screen or is larger than
// its screen, and the node-path window kept on the screen.
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <limits>

#include "numbers/number_text.h"
#include "qt/picture_widget.h"
#include "qt/pixels.h"
#include "qt/program_fixture.h"
#include "qt/small_window_views.h"
#include "shell/project_file.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;

TEST(TwipsPerPixel, AreTheNearestDivisorOf1440) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    double dpi;
    int twips;
  } cases[] = {
      {96, 15}, {120, 12}, {144, 10}, {72, 20},                  // densities where an inch is whole pixels
      {110, 12}, {168, 9},  {192, 8},  {100, 15}, {108, 12},     // nearest density that is: 120, 160, 180, 96; a tie goes up
      {1440, 1}, {5000, 1}, {0.5, 1440},                         // the ends
      {0, 15},   {-96, 15}, {nan, 15}, {inf, 15},                // no density: the usual screen's
  };
  for (const Case& c : cases) EXPECT_EQ(WholeTwipsPerPixel(c.dpi), c.twips) << c.dpi;
}

// Runs at the test desktop's 96 dpi and once more at 110 dpi (see the
// CMake file), where a fractional factor made every size fractional.
class ScreenDensity : public ProgramTest {};

TEST_F(ScreenDensity, SizesAndPlacesAreWholeTwips) {
  Start();
  const TwipsPerPixel t = ScreenTwipsPerPixel();
  EXPECT_EQ(t.x, WholeTwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
  EXPECT_EQ(app().platform.screen.TwipsPerPixelX, t.x);
  ASSERT_TRUE(app().ui.frmMain.Limits);
  EXPECT_EQ(app().ui.frmMain.Limits->MinWidth, 14400);

  MainWindow& w = window();
  w.resize(w.width() + 37, w.height() + 23);  // as the user's drag does
  w.move(137, 91);
  QCoreApplication::processEvents();
  const Picture& picS = app().ui.picS;
  EXPECT_EQ(picS.Width, w.drawingArea()->width() * t.x);
  EXPECT_EQ(Px(picS.Height, t.y), w.drawingArea()->height());
  EXPECT_TRUE(QRegularExpression("^H: \\d+     W: \\d+$").match(w.panel(5)->text()).hasMatch()) << w.panel(5)->text().toStdString();
  const QSize size = w.size();

  // The window opens where it closed, start after start.
  for (int run = 0; run < 2; ++run) {
    Close();
    EXPECT_EQ(Stored("MainLeft").toString().toStdString(), IntText(static_cast<int64_t>(137 * t.x)));
    EXPECT_EQ(Stored("MainWidth").toString().toStdString(), IntText(static_cast<int64_t>(size.width() * t.x + 120)));
    Start();
    EXPECT_EQ(window().pos(), QPoint(137, 91));
    EXPECT_EQ(window().size(), size);
  }
}

// A project whose drawing area was 39880 x 28100 twips, larger than any
// screen of the test desktop.
void WriteLargeProject(const fs::path& zoo) {
  fs::create_directories(zoo);
  testing::WriteBytes(zoo / "large.bot",
                      "Kelvane\r\nLarge\r\n;\r\n"
                      "Global Settings : 1 : 0.2 : 0 : 0 : 0.5 : 20 : 20 : 0.1 : 39880 : 28100 : 0\r\n"
                      "Links\r\n;\r\nNodes\r\n;\r\n");
}

class DrawingArea : public ProgramTest {
 protected:
  DrawingArea() { Store("AutoWindow", "True"); }
  // Opens the large project, written after start-up so that start-up
  // opens nothing.
  void OpenLargeProject() {
    WriteLargeProject(Zoo());
    Do([&] { OpenFile(app(), "large"); });
  }
  // The core's drawing area is the widget on the screen, and so is what
  // status panel 5 reports.
  void ExpectTheWidgetsSize() {
    MainWindow& w = window();
    const Picture& picS = app().ui.picS;
    PictureWidget* area = w.drawingArea();
    EXPECT_EQ(picS.Width, area->width() * 15);
    EXPECT_EQ(Px(picS.Height, 15), area->height());
    EXPECT_EQ(area->width(), w.centralWidget()->width());
    EXPECT_LE(area->geometry().bottom(), w.centralWidget()->height());
    EXPECT_EQ(area->canvas().Image().size(), area->size());
    EXPECT_EQ(w.panel(5)->text().toStdString(), "H: " + app().Text(picS.Height) + "     W: " + app().Text(picS.Width));
  }
};

TEST_F(DrawingArea, AMaximisedWindowKeepsItsSizeWhenAProjectAsksForMore) {
  Start();
  MainWindow& w = window();
  w.showMaximized();
  QCoreApplication::processEvents();
  const QSize maximised = w.size();
  OpenLargeProject();
  EXPECT_TRUE(w.isMaximized());
  EXPECT_EQ(w.size(), maximised);
  EXPECT_EQ(app().ui.frmMain.State, WindowState::Maximized);
  ExpectTheWidgetsSize();
  // Restored, the window takes its normal size again, and the drawing area with it.
  w.showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.size(), w.ClientFor(14400, 5000));
  ExpectTheWidgetsSize();
}

TEST_F(DrawingArea, AWindowGrowsNoLargerThanTheScreen) {
  Start();
  MainWindow& w = window();
  OpenLargeProject();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_LE(w.frameGeometry().width(), screen.width());
  EXPECT_LE(w.frameGeometry().height(), screen.height());
  EXPECT_GT(w.width(), w.ClientFor(14400, 5000).width());  // it did grow
  ExpectTheWidgetsSize();
}

TEST_F(ProgramTest, AWindowStoredOffEveryScreenOpensAtTheDefaultPlace) {
  struct Case {
    const char* left;
    const char* top;
    QPoint expected;
  } cases[] = {
      {"36000", "1500", QPoint(2400, 100)},  // on the second screen
      {"99999", "1500", QPoint(80, 80)},     // beyond it, as after the screen was removed
      {"3000", "-60000", QPoint(80, 80)},    // above both
      {"-3E+38", "3E+38", QPoint(80, 80)},   // edited by hand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Store("MainLeft", c.left);
    Store("MainTop", c.top);
    Start();
    EXPECT_EQ(window().pos(), c.expected);
    EXPECT_TRUE(window().isVisible());
    Close();
  }
}

// The test desktop: the primary screen of 1920 x 1080 pixels, and one of
// 1280 x 1024 to its right.
TEST_F(ProgramTest, TheNodePathWindowOpensInsideTheScreenOfTheMainWindow) {
  struct Case {
    const char* left;
    const char* top;
    int screen;
    QPoint expected;  // outer 7200 x 2500 twips, below the main window where it fits
  } cases[] = {
      {"1200", "1200", 0, QPoint(320, 420)},    // below the main window
      {"1200", "9000", 0, QPoint(320, 913)},    // up: its foot at the screen's, 16200 twips
      {"36000", "9000", 1, QPoint(2640, 857)},  // on the second screen, its foot at 15360 twips
      {"42000", "1200", 1, QPoint(2720, 420)},  // left: its right edge at the second screen's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left + std::string(", ") + c.top);
    Store("MainLeft", c.left);
    Store("MainTop", c.top);
    Start();
    window().menuItem("mnuDisplayPath")->trigger();
    QCoreApplication::processEvents();
    PathView* path = window().pathWindow();
    ASSERT_TRUE(path && path->isVisible());
    EXPECT_EQ(path->pos(), c.expected);
    EXPECT_EQ(path->size(), QSize(472, 133));
    EXPECT_TRUE(QGuiApplication::screens().at(c.screen)->availableGeometry().contains(path->frameGeometry()));
    Close();
  }
}

TEST_F(ProgramTest, AStoredSizeLargerThanItsScreenShrinksIntoTheScreen) {
  Store("MainLeft", "36000");  // on the second screen, 19200 x 15360 twips
  Store("MainTop", "0");
  Store("MainWidth", "60000");
  Store("MainHeight", "30000");
  Start();
  EXPECT_EQ(app().ui.frmMain.Width, 19200);
  EXPECT_EQ(app().ui.frmMain.Height, 15360);
  EXPECT_EQ(window().size(), window().ClientFor(19200, 15360));
  EXPECT_EQ(window().pos(), QPoint(1920, 0));  // moved into the screen it now fills
  EXPECT_TRUE(QGuiApplication::screens().at(1)->availableGeometry().contains(window().frameGeometry()));
}

TEST_F(ProgramTest, SettingsThatCannotBeWrittenAreReportedOnceAtShutDown) {
  // The settings file's folder cannot be made: a file stands in its place.
  testing::WriteBytes(settingsFolder.path() / "home", "not a folder");
  store = std::make_unique<QtSettingsStore>(QString::fromStdString((settingsFolder.path() / "home" / "kelvane.ini").string()));
  program = std::make_unique<Program>(folder.path(), *store, &dialogs);
  program->Start();
  QCoreApplication::processEvents();
  dialogs.asked.clear();
  Close();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_THAT(dialogs.asked[0].prompt, ::testing::StartsWith("The settings could not be saved in "));
  EXPECT_THAT(dialogs.asked[0].prompt, ::testing::HasSubstr("kelvane.ini"));
  EXPECT_TRUE(fs::exists(Zoo() / "resume.bot"));  // the model is saved all the same
}

}  // namespace
}  // namespace kelvane::qt
