/*
 * Checks how Settings moves window geometry, menu checks, toolbar buttons and world values between
 * a Kelvane and a store of texts by key. The task "get" loads, and the other tasks tried here
 * save. Most tests fill a store or save into one, load it into a fresh Kelvane and compare the
 * fields. The later ones place the window on given screens, where the size limits have to be
 * installed before the load, and the last one covers a store that cannot be written.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kelvane.h"
#include "fakes/recording_dialogs.h"
#include "numbers/number_text.h"
#include "shell/size_limits.h"

namespace kelvane {
namespace {

// Remembers the order in which keys are asked for and written.
class RecordingStore : public MemorySettingsStore {
 public:
  // The call is logged and then passed on, so the values behave just as in the plain in-memory
  // store.
  std::optional<std::string> Get(const std::string& key) override {
    reads.push_back(key);
    return MemorySettingsStore::Get(key);
  }
  void Set(const std::string& key, const std::string& value) override {
    writes.push_back(key);
    MemorySettingsStore::Set(key, value);
  }
  std::vector<std::string> reads, writes;
};

// The order matters, since whole read and write sequences are compared with this list. The four
// geometry keys must stay in front, because the test for maximised windows skips them by position.
const std::vector<std::string> kAllKeys = {
    "MainLeft", "MainTop", "MainWidth", "MainHeight", "UseDirectional", "IgnoreBarriers", "ReverseModel",
    "Persistent", "CannonBall", "Walls", "Ceiling", "Fireworks", "UseRandom", "Random", "AutoResume",
    "DisplayTitle", "AllowZero", "AllowGrid", "AllowSprites", "DisplayBrowser", "ApplyChanges", "DisplayManager",
    "AutoWindow", "NodeRadius", "DefaultLinkK", "DefaultLinkForce", "StructureParm", "Friction", "Viscosity",
    "LeftWind", "TimeInterval", "Gravity", "Bounce", "Speed", "DeltaAngle", "LinkColor", "NodeColor", "GridSize",
    "GridRadius", "ShooterDirection", "ShooterVelocity", "BackColor", "Line", "Ball", "Slow", "Draw", "Same",
    "Animation", "DisplayData", "SnapToGrid", "DisplayGrid", "PrintNumbers", "SimpleNumbers", "Sprite"};

// The names of the checked menu items and of the pressed command buttons.
std::vector<std::string> Checked(Kelvane& app) {
  std::vector<std::string> names;
  // The entries are pointers to members, resolved here against the menu of this app. Names
  // therefore come in the order of the menu tree, not in that of the keys.
  for (const auto& menu : MenuBar::Tree())
    for (auto entry : menu.entries)
      if ((app.ui.menu.*entry).Checked) names.push_back((app.ui.menu.*entry).Name);
  return names;
}
std::vector<std::string> Pressed(const Kelvane& app) {
  std::vector<std::string> keys;
  // Buttons of other styles are left out even when their Value is 1.
  for (const Button& b : app.ui.Toolbar1.Buttons)
    if (b.Style == ButtonStyle::Check && b.Value == 1) keys.push_back(b.Key);
  return keys;
}

TEST(Settings, AnEmptyStoreGivesTheDefaults) {
  RecordingStore store;
  Kelvane app;
  app.platform.settings = &store;
  // All buttons are released first, so the ones found pressed below must come from the defaults
  // and not from the toolbar's initial state.
  for (Button& b : app.ui.Toolbar1.Buttons) b.Value = 0;
  int resizes = 0;
  // Four geometry values are loaded, yet the form may resize only once, so they have to be applied
  // together.
  app.ui.frmMain.Resize = [&] { ++resizes; };
  Settings(app, "get");
  EXPECT_EQ(store.reads, kAllKeys);
  EXPECT_EQ(resizes, 1);
  const FormWindow& w = app.ui.frmMain;
  EXPECT_EQ(std::vector<float>({w.Left, w.Top, w.Width, w.Height}), std::vector<float>({1200, 1200, 13500, 5000}));
  EXPECT_EQ(Checked(app), (std::vector<std::string>{"mnuIgnoreBarriers", "mnuWalls", "mnuCeiling", "mnuAutoResume",
                                                   "mnuUseDirectional", "mnuReverseModel"}));
  EXPECT_EQ(Pressed(app), (std::vector<std::string>{"animation", "simple", "draw", "same", "ball", "line"}));
  EXPECT_EQ(app.ui.Timer1.Interval, 20);
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.ui.picS.BackColor, 16777215);
  EXPECT_EQ(app.world.DefaultLinkForce, 0.2f);
  EXPECT_EQ(app.world.ShooterDirection, 0.7825f);
  EXPECT_EQ(app.world.StructureParm, "20:1000");
  EXPECT_EQ(app.world.NodeRadius, 60);
  // Loading does not write the defaults back into the store.
  EXPECT_TRUE(store.writes.empty());
}

TEST(Settings, SaveAndLoadGiveTheSameValues) {
  for (char sep : {'.', ','}) {
    MemorySettingsStore store;
    Kelvane app;
    app.DecimalSeparator = sep;
    app.platform.settings = &store;
    // A negative position and a fraction, to show that neither the sign nor the half is lost on
    // the way through text.
    app.ui.frmMain.Move(-300, 40.5f, 15000, 6000);
    app.ui.menu.mnuDisplayFireWorks.Checked = true;
    app.ui.menu.mnuWalls.Checked = false;
    app.world.DefaultLinkForce = 0.2f;
    app.world.ShooterDirection = 0.7825f;
    // Small enough to need many decimals or an exponent, and it must still come back as exactly
    // the same float.
    app.world.Gravity = -2.5e-7f;
    app.world.NodeRadius = 75;
    app.world.StructureParm = "7:300 anything";
    app.world.NodeColor = 255;
    app.ui.picS.BackColor = 0x123456;
    app.ui.Timer1.Interval = 65535;
    app.ui.Toolbar1.SetValue("sprite", 1);
    app.ui.Toolbar1.SetValue("line", 0);
    Settings(app, "save");
    // One value for each key in kAllKeys, so a new setting changes this number as well as that
    // list.
    EXPECT_EQ(store.values.size(), 54u);
    EXPECT_EQ(store.values["DefaultLinkForce"], sep == ',' ? "0,2" : "0.2");
    // Menu items are stored as words and buttons as digits. This item is unchecked in a new
    // Kelvane but checked by the load default, so the stored False has to win over the default in
    // back.
    EXPECT_EQ(store.values["UseDirectional"], "False");
    EXPECT_EQ(store.values["Sprite"], "1");

    // The decimal mark of back is not set in either round, so texts written with a point and with
    // a comma both have to load.
    Kelvane back;
    back.platform.settings = &store;
    Settings(back, "get");
    EXPECT_EQ(back.ui.frmMain.Left, -300);
    EXPECT_EQ(back.ui.frmMain.Top, 40.5f);
    EXPECT_EQ(back.ui.frmMain.Width, 15000);
    EXPECT_EQ(Checked(back), Checked(app));
    EXPECT_EQ(Pressed(back), Pressed(app));
    EXPECT_EQ(back.world.DefaultLinkForce, 0.2f);
    EXPECT_EQ(back.world.ShooterDirection, 0.7825f);
    EXPECT_EQ(back.world.Gravity, -2.5e-7f);
    EXPECT_EQ(back.world.NodeRadius, 75);
    EXPECT_EQ(back.world.StructureParm, "7:300 anything");
    EXPECT_EQ(back.world.NodeColor, 255);
    EXPECT_EQ(back.ui.picS.BackColor, 0x123456);
    EXPECT_EQ(back.ui.Timer1.Interval, 65535);
  }
}

TEST(Settings, AMaximisedOrMinimisedWindowKeepsTheLastNormalGeometry) {
  for (WindowState state : {WindowState::Maximized, WindowState::Minimized}) {
    RecordingStore store;
    Kelvane app;
    app.platform.settings = &store;
    app.ui.frmMain.Move(100, 200, 15000, 6000);
    // This first save, made in the normal state, puts the geometry into the store that must
    // survive the second one.
    Settings(app, "save");
    // The larger size is set before the state changes, so a second save that wrote the geometry
    // would show up as a width of 30000.
    app.ui.frmMain.Move(0, 0, 30000, 20000);
    app.ui.frmMain.SetState(state);
    // Cleared so that the log holds only the second save.
    store.writes.clear();
    Settings(app, "save");
    EXPECT_EQ(store.writes, std::vector<std::string>(kAllKeys.begin() + 4, kAllKeys.end()));
    Kelvane back;
    back.platform.settings = &store;
    Settings(back, "get");
    EXPECT_EQ(back.ui.frmMain.Width, 15000);
    // The window state is not restored: the new window opens normal at the last normal size.
    EXPECT_EQ(back.ui.frmMain.State, WindowState::Normal);
  }
}

TEST(Settings, OnlyGetLoads) {
  // The task is compared exactly, so a capital letter, a trailing blank or an empty text already
  // means save.
  for (const char* task : {"Get", "save", "", "get "}) {
    RecordingStore store;
    Kelvane app;
    app.platform.settings = &store;
    Settings(app, task);
    EXPECT_EQ(store.writes, kAllKeys) << task;
  }
}

// A text edited outside the program that does not convert, or that its
// target cannot take, gives that key's default; the other keys still load.
TEST(Settings, StrayValuesFallBackToTheKeysDefault) {
  // Some texts are no numbers at all, while others convert but do not fit. 1E+39 is beyond the
  // largest float, about 3.4E+38, and 16777216 is one more than 0xFFFFFF, the highest 24-bit
  // colour. Buttons take digits only, so "True" is stray for Ball although a menu item would
  // accept it.
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"MainWidth", "wide"},     {"MainLeft", "inf"},     {"Walls", "perhaps"},  {"AutoResume", ""},
      {"NodeRadius", "1E+12"},   {"NodeRadius", "six"},   {"DefaultLinkK", "1E+39"}, {"Gravity", "9.8 m/s"},
      {"Speed", "70000"},        {"Speed", "-1"},         {"BackColor", "16777216"}, {"LinkColor", "-5"},
      {"Line", "2"},             {"Ball", "True"},        {"DeltaAngle", "1.2.3"},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.values[c.key] = c.text;
    store.values["Viscosity"] = "0,5";  // the other mark reads too
    // The expected values come from a second load without stored settings, so this test needs no
    // change when a default does.
    Kelvane defaults;
    defaults.platform.settings = &NoSettingsStore::Instance();
    Settings(defaults, "get");
    Kelvane app;
    app.platform.settings = &store;
    Settings(app, "get");
    EXPECT_EQ(app.ui.frmMain.Left, defaults.ui.frmMain.Left) << c.key << "=" << c.text;
    EXPECT_EQ(app.ui.frmMain.Width, defaults.ui.frmMain.Width) << c.key << "=" << c.text;
    EXPECT_EQ(Checked(app), Checked(defaults)) << c.key << "=" << c.text;
    EXPECT_EQ(Pressed(app), Pressed(defaults)) << c.key << "=" << c.text;
    EXPECT_EQ(app.world.NodeRadius, defaults.world.NodeRadius) << c.key << "=" << c.text;
    EXPECT_EQ(app.world.DefaultLinkK, defaults.world.DefaultLinkK) << c.key << "=" << c.text;
    EXPECT_EQ(app.world.Gravity, defaults.world.Gravity) << c.key << "=" << c.text;
    EXPECT_EQ(app.world.DeltaAngle, defaults.world.DeltaAngle) << c.key << "=" << c.text;
    EXPECT_EQ(app.world.LinkColor, defaults.world.LinkColor) << c.key << "=" << c.text;
    EXPECT_EQ(app.ui.Timer1.Interval, defaults.ui.Timer1.Interval) << c.key << "=" << c.text;
    EXPECT_EQ(app.ui.picS.BackColor, defaults.ui.picS.BackColor) << c.key << "=" << c.text;
    // Shows that the stray text did not stop the load, as the default would be compared through
    // defaults like the others.
    EXPECT_EQ(app.world.Viscosity, 0.5f);
  }
}

// Two screens side by side, the second one taller and to the right.
ScreenMetrics TwoScreens() {
  ScreenMetrics m;
  // Each screen is left, top, width, height, with the primary one first. The second spans 28800 to
  // 48000 across and -3000 to 16200 down, so both end at the same bottom edge.
  m.Screens = {{0, 0, 28800, 16200}, {28800, -3000, 19200, 19200}};
  return m;
}

TEST(Settings, AWindowStoredOffEveryScreenOpensAtTheDefaultPlace) {
  // Touching an edge does not count as being on a screen: a left of 48000 is exactly where the
  // second screen ends, and a top of 16200 is where the primary one does. In the fourth case
  // -14000 + 13500 gives -500, still left of the primary screen, so the place is kept only if the
  // window is first widened beyond 14000.
  struct Case {
    float left, top, width, height;
    float expectLeft, expectTop;
  } cases[] = {
      {3000, 2000, 15000, 6000, 3000, 2000},        // on the primary screen
      {40000, -2000, 15000, 6000, 40000, -2000},    // on the second one
      {-14000, 100, 15000, 6000, -14000, 100},      // partly on the primary
      {-14000, 100, 13500, 6000, -14000, 100},      // only the widened window reaches it
      {48000, 100, 15000, 6000, 1200, 1200},        // beyond the second screen: removed since
      {100, 16200, 15000, 6000, 1200, 1200},        // below the primary
      {3000, -30000, 15000, 6000, 1200, 1200},      // above both
      {-3e38f, 3e38f, 15000, 6000, 1200, 1200},     // values edited by hand
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.values["MainLeft"] = SingleText(c.left, '.');
    store.values["MainTop"] = SingleText(c.top, '.');
    store.values["MainWidth"] = SingleText(c.width, '.');
    store.values["MainHeight"] = SingleText(c.height, '.');
    Kelvane app;
    app.platform.settings = &store;
    app.platform.screen = TwoScreens();
    // Has to precede the load, because the case with a width of 13500 depends on the limits being
    // in force when the stored size is judged.
    InstallSizeLimits(app);
    Settings(app, "get");
    const FormWindow& w = app.ui.frmMain;
    EXPECT_EQ(w.Left, c.expectLeft) << c.left << ", " << c.top;
    EXPECT_EQ(w.Top, c.expectTop) << c.left << ", " << c.top;
    EXPECT_EQ(w.Height, c.height) << c.left << ", " << c.top;  // the size is kept
  }
}

TEST(Settings, AWindowLargerThanTheRoomOfItsScreenShrinksIntoIt) {
  // Only a window larger than its screen's room is moved. The second case ends at 12000 + 6000 =
  // 18000, below the room's 15600, but its size fits and it stays. In the fourth the width drops
  // from 30000 to 28800 and left becomes 0; the height of 15000 fits, but from 1200 it would end
  // at 16200, so top rises to 15600 - 15000 = 600. In the last the height is cut to 16200 and top
  // becomes 16200 - 16200 = 0, not the screen's own top of -3000.
  struct Case {
    float left, top, width, height;
    float expectLeft, expectTop, expectWidth, expectHeight;
  } cases[] = {
      {3000, 2000, 15000, 6000, 3000, 2000, 15000, 6000},            // fits: kept
      {20000, 12000, 15000, 6000, 20000, 12000, 15000, 6000},        // fits, partly off the screen: kept
      {3000, 2000, 60000, 40000, 0, 0, 28800, 15600},                // the primary screen less its task bar
      {1200, 1200, 30000, 15000, 0, 600, 28800, 15000},              // only too wide
      {40000, -2000, 60000, 18000, 28800, -2000, 19200, 16200},      // the second screen; the size limit's height
      {30000, 9000, 15000, 40000, 30000, 0, 15000, 16200},           // only too high; up as far as needed
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.values["MainLeft"] = SingleText(c.left, '.');
    store.values["MainTop"] = SingleText(c.top, '.');
    store.values["MainWidth"] = SingleText(c.width, '.');
    store.values["MainHeight"] = SingleText(c.height, '.');
    Kelvane app;
    app.platform.settings = &store;
    app.platform.screen = TwoScreens();
    // The primary screen loses 600 at the bottom and the second loses nothing, so the room must be
    // looked up for the screen the window is on.
    app.platform.screen.Available = {{0, 0, 28800, 15600}, {28800, -3000, 19200, 19200}};
    InstallSizeLimits(app);
    Settings(app, "get");
    const FormWindow& w = app.ui.frmMain;
    EXPECT_EQ(w.Left, c.expectLeft) << c.left << ", " << c.top;
    EXPECT_EQ(w.Top, c.expectTop) << c.left << ", " << c.top;
    EXPECT_EQ(w.Width, c.expectWidth) << c.left << ", " << c.width;
    EXPECT_EQ(w.Height, c.expectHeight) << c.left << ", " << c.height;
  }
}

TEST(Settings, TheDefaultPlaceIsOnThePrimaryScreen) {
  MemorySettingsStore store;
  // Only the left edge is stored; the other three values come from their defaults.
  store.values["MainLeft"] = "-90000";
  Kelvane app;
  app.platform.settings = &store;
  // The primary screen is the first entry, even though it does not start at 0, 0. The default
  // place counts from its corner: -28800 + 1200 = -27600 and 600 + 1200 = 1800.
  app.platform.screen.Screens = {{-28800, 600, 28800, 16200}, {0, 0, 19200, 10800}};
  Settings(app, "get");
  EXPECT_EQ(app.ui.frmMain.Left, -27600);
  EXPECT_EQ(app.ui.frmMain.Top, 1800);
}

// A store that cannot keep what it is given, as an unwritable home folder.
class UnwritableStore : public MemorySettingsStore {
 public:
  // The text returned is the path that could not be written, and it appears in the message shown
  // to the user.
  std::string Flush() override {
    ++flushes;
    return "/home/user/.config/Kelvane/Kelvane.conf";
  }
  int flushes = 0;
};

TEST(Settings, SettingsThatCannotBeWrittenAreReportedOnce) {
  UnwritableStore store;
  testing::RecordingDialogs dialogs;
  Kelvane app;
  app.platform.settings = &store;
  app.platform.dialogs = &dialogs;
  Settings(app, "save");
  // One flush for the whole save, not one for each key, which also keeps the user from getting a
  // message per key.
  EXPECT_EQ(store.flushes, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].prompt,
            "The settings could not be saved in /home/user/.config/Kelvane/Kelvane.conf. The next start uses the "
            "settings saved before.");
  EXPECT_EQ(dialogs.messages[0].style, vbExclamation);
  EXPECT_EQ(dialogs.messages[0].title, "Kelvane");

  // Saving to a store that reports no failure adds no message, so the count stays at one.
  MemorySettingsStore fine;
  app.platform.settings = &fine;
  Settings(app, "save");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace kelvane
