/*
 * Runs menu commands by name and checks what they leave behind: ticks, application fields,
 * windows, and the redraws logged as text in calls. Answers for the dialogs are queued in dialogs
 * before a command runs, and the prompts it raised are read back afterwards. One application lives
 * through a whole test, so many steps and table rows start from what the one before left, and
 * their order matters. The last test calls the grid size parser directly, with no application.
 */
#include <gmock/gmock.h>

#include <optional>

#include "commands/menu_commands.h"
#include "commands/value_dialogs.h"
#include "editing/editing_fixture.h"
#include "editing/hit_tests.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

class MenuBarCommands : public EditingTest {
 protected:
  // Clears the log first, so calls holds just what this one command did and can be compared whole.
  void Run(const std::string& name) {
    calls.clear();
    MenuItemClick(app, name);
  }
  // The result of Find is dereferenced at once, so the name has to be one the menu holds.
  MenuItem& Item(const std::string& name) { return *app.ui.menu.Find(name); }
};

TEST_F(MenuBarCommands, EveryCommandAndCheckEntryReachesAHandler) {
  int entries = 0;
  // The tree holds pointers to members, which are applied to app.ui.menu to reach the live items.
  // Comparing the two conditions for equality checks both directions: a command without a handler
  // fails, and so does a separator that has one.
  for (const MenuBar::Menu& m : MenuBar::Tree()) {
    EXPECT_FALSE(HasMenuHandler((app.ui.menu.*m.top).Name)) << "top menus only open";
    for (auto member : m.entries) {
      const MenuItem& item = app.ui.menu.*member;
      ++entries;
      EXPECT_EQ(HasMenuHandler(item.Name), item.Kind != MenuKind::Separator) << item.Name;
    }
  }
  // The total counts separators too. It notices an entry that joins or leaves the tree, which the
  // loop alone would let pass.
  EXPECT_EQ(entries, 86);
}

TEST_F(MenuBarCommands, EachOptionFlipsOnceAndActsOnItsNewState) {
  const Calls scene{"DisplayScene(-1,-1)"};
  struct Case {
    const char* name;
    Calls calls;  // with the phase angle manager shown
  } cases[] = {
      {"mnuAllowZero", {"DrawPhaseManager(0)", "DisplayScene(-1,-1)"}},
      {"mnuAllowSprites", {}},
      {"mnuCannonBallFocus", {}},
      {"mnuPersistentFireworks", {}},
      {"mnuIgnoreBarriers", {}},
      {"mnuWalls", {}},
      {"mnuCeiling", {}},
      {"mnuAutoResume", {}},
      {"mnuApplyChanges", {}},
      {"mnuReverseModel", {}},
      {"mnuAutoWindowSize", {}},
      {"mnuDisplayTitle", scene},
      {"mnuAllowGrid", scene},
      {"mnuUseRandom", {}},
      {"mnuRandom", {}},
  };
  // Set on the field and not through its command, which would lay out the window as well. With it
  // ticked, mnuAllowZero draws the phase manager before the scene.
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool was = Item(c.name).Checked;
    Run(c.name);
    EXPECT_EQ(Item(c.name).Checked, !was);
    EXPECT_EQ(calls, c.calls);
    // The second run must log the same calls as the first, so the redraw belongs to the option and
    // not to the direction of the flip.
    Run(c.name);
    EXPECT_EQ(Item(c.name).Checked, was);
    EXPECT_EQ(calls, c.calls);
  }
  app.ui.menu.mnuDisplayAngleManager.Checked = false;
  // With the phase manager unticked the same command redraws the scene alone.
  Run("mnuAllowZero");
  EXPECT_EQ(calls, scene);
}

TEST_F(MenuBarCommands, OptionsWithSideEffects) {
  Run("mnuDisplayFireWorks");
  EXPECT_TRUE(app.ui.timerFireWorks.Enabled);
  Run("mnuDisplayFireWorks");
  EXPECT_FALSE(app.ui.timerFireWorks.Enabled);

  AddNode(1000, 1000);
  Node(1).Vxo = 3;
  Run("mnuUseDirectional");
  EXPECT_THAT(calls, ElementsAre("DisplayInitialNodeSettings(True)"));
  EXPECT_EQ(Node(1).Vxo, 3);  // only the labels change

  app.ui.frmMain.Width = 15000;
  app.ui.frmMain.Height = 9000;
  Run("mnuDisplayAngleManager");
  EXPECT_TRUE(app.ui.picPhase.Visible);
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));  // laid out again
  // Kept while only the phase manager is shown, to prove that the browser takes further height
  // from picS instead of sharing the room already given up.
  const float withPhase = app.ui.picS.Height;
  Run("mnuDisplayBrowser");
  EXPECT_TRUE(app.ui.Frame1.Visible);
  EXPECT_TRUE(app.ui.HScroll1.Visible);
  EXPECT_LT(app.ui.picS.Height, withPhase);
  Run("mnuDisplayAngleManager");
  Run("mnuDisplayBrowser");
  EXPECT_FALSE(app.ui.picPhase.Visible);
  EXPECT_FALSE(app.ui.Frame1.Visible);
  // With both panels hidden again the picture gets back the window's height less 1900, here 7100,
  // so no height is lost by showing and hiding them.
  EXPECT_EQ(app.ui.picS.Height, 9000 - 1900);
}

TEST_F(MenuBarCommands, NodePathOpensBelowTheMainWindowAndHidesWithoutClosing) {
  app.ui.frmMain.Move(1000, 500, 15000, 9000);
  Run("mnuDisplayPath");
  // A reference, so the checks after the second run see the window's state at that time.
  const FormWindow& w = app.ui.frmPath.window;
  EXPECT_TRUE(app.ui.frmPath.Loaded);
  EXPECT_TRUE(w.Visible);
  // The path window is half as wide and half as high as the main one and centred under it: (15000
  // - 7500) / 2 = 3750 from its left edge, and 100 below its foot.
  EXPECT_EQ(w.Left, 1000 + 3750);
  EXPECT_EQ(w.Top, 500 + 9000 + 100);
  EXPECT_EQ(w.Width, 7500);
  EXPECT_EQ(w.Height, 4500);
  Run("mnuDisplayPath");
  EXPECT_FALSE(app.ui.menu.mnuDisplayPath.Checked);
  EXPECT_FALSE(w.Visible);
  // Hiding keeps the form loaded; only its tick and visibility go.
  EXPECT_TRUE(app.ui.frmPath.Loaded);
}

TEST_F(MenuBarCommands, NodePathStaysInsideTheRoomOfTheMainWindowsScreen) {
  // The primary screen with a task bar of 600 twips at its foot; a second
  // one to its right.
  app.platform.screen.Screens = {{0, 0, 28800, 16200}, {28800, 0, 19200, 15360}};
  // Each entry is left, top, width and height, in the order of Screens. Only the primary's height
  // differs, 15600 against 16200, so a window placed by Screens would cover the task bar.
  app.platform.screen.Available = {{0, 0, 28800, 15600}, {28800, 0, 19200, 15360}};
  // In the second row the usual top is 9000 + 5000 + 100 = 14100, and a height of 2500 would end
  // at 16600, so the window moves up to 15600 - 2500 = 13100. In the last row the usual left is
  // 47600, which would end at 54800, beyond the second screen's right edge of 28800 + 19200 =
  // 48000, so it moves to 40800.
  struct Case {
    float left, top;
    float expectLeft, expectTop;
  } cases[] = {
      {1200, 1200, 1200 + 3600, 1200 + 5000 + 100},    // room below: as the menu command places it
      {1200, 9000, 1200 + 3600, 15600 - 2500},         // near the foot: up, to the task bar
      {19000, 1200, 28800 - 7200, 1200 + 5000 + 100},  // its right part beyond the primary's edge
      {36000, 9000, 36000 + 3600, 15360 - 2500},       // on the second screen
      {44000, 9000, 48000 - 7200, 15360 - 2500},       // standing out of the second one's right
  };
  for (const Case& c : cases) {
    app.ui.frmMain.Move(c.left, c.top, 14400, 5000);
    // The command toggles, so without this every other row would hide the window instead of
    // placing it.
    app.ui.menu.mnuDisplayPath.Checked = false;
    Run("mnuDisplayPath");
    const FormWindow& w = app.ui.frmPath.window;
    EXPECT_EQ(w.Left, c.expectLeft) << c.left << ", " << c.top;
    EXPECT_EQ(w.Top, c.expectTop) << c.left << ", " << c.top;
    EXPECT_EQ(w.Width, 7200);
    EXPECT_EQ(w.Height, 2500);
  }
}

TEST_F(MenuBarCommands, ValueDialogsAskWithTheCurrentValueAndKeepWhatTheyRefuse) {
  app.DecimalSeparator = ',';
  // Rows build on each other: the text shown in a prompt is the value the previous row for that
  // command left. An accepted 360 is stored as 6.282 radians, about 359.93 true degrees, so the
  // next prompt shows 359,9. Refusals differ by field: the link force turns abc into 0, while the
  // grid size keeps its old value. 1e39 is refused because it is beyond the range of a float.
  struct Case {
    const char* name;
    const char* prompt;
    const char* title;
    const char* shown;
    const char* answer;
    // Reads the field when called, after the command has run, so one loop can check fields of
    // different types.
    std::function<float()> value;
    float expected;
  } cases[] = {
      {"mnuDefaultK", "Enter default spring constant.", "Default Spring Constant", "5", "2,5",
       [&] { return app.world.DefaultLinkK; }, 2.5f},
      {"mnuDefaultK", "Enter default spring constant.", "Default Spring Constant", "2,5", "", 
       [&] { return app.world.DefaultLinkK; }, 2.5f},
      {"mnuDefaultK", "Enter default spring constant.", "Default Spring Constant", "2,5", "1e39",
       [&] { return app.world.DefaultLinkK; }, 2.5f},
      {"mnuDefaultForce", "Enter default link force.", "Default Link Force", "0,2", "abc",
       [&] { return app.world.DefaultLinkForce; }, 0.0f},
      {"mnuShooterVelocity", "Enter shooter velocity.", "Set Shooter Velocity", "8000", "-30000",
       [&] { return app.world.ShooterVelocity; }, 8000.0f},
      {"mnuShooterVelocity", "Enter shooter velocity.", "Set Shooter Velocity", "8000", "30000",
       [&] { return app.world.ShooterVelocity; }, 30000.0f},
      {"mnuShooterDirection", "Enter shooter direction (0-360 degrees).", "Set Shooter Direction", "44,8", "360,1",
       [&] { return app.world.ShooterDirection; }, 0.7825f},
      {"mnuShooterDirection", "Enter shooter direction (0-360 degrees).", "Set Shooter Direction", "44,8", "360",
       [&] { return app.world.ShooterDirection; }, static_cast<float>(360 * 0.01745)},
      {"mnuShooterDirection", "Enter shooter direction (0-360 degrees).", "Set Shooter Direction", "359,9", "-0.1",
       [&] { return app.world.ShooterDirection; }, static_cast<float>(360 * 0.01745)},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "250", "49", [&] { return app.world.GridSize; }, 250.0f},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "250", "50,5", [&] { return app.world.GridSize; }, 50.0f},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "50", "1.000", [&] { return app.world.GridSize; }, 1000.0f},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "1000", "abc", [&] { return app.world.GridSize; }, 1000.0f},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "1000", "40000", [&] { return app.world.GridSize; }, 1000.0f},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "1000", "", [&] { return app.world.GridSize; }, 1000.0f},
      {"mnuGridSize", "Enter grid size.", "Grid Size", "1000", "49,5", [&] { return app.world.GridSize; }, 50.0f},
  };
  // The grid size is rounded before its lower limit is tested: 49 is refused, but 49,5 becomes 50
  // and passes. Halves go to the even number, so 50,5 also gives 50. With a comma as decimal
  // separator the point groups digits, and 1.000 is a thousand.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.answer);
    dialogs.inputs = {c.answer};
    dialogs.inputAsked.clear();
    Run(c.name);
    // Stops the test here if no prompt came up, since the checks below index the first one.
    ASSERT_EQ(dialogs.inputAsked.size(), 1u);
    EXPECT_EQ(dialogs.inputAsked[0].prompt, c.prompt);
    EXPECT_EQ(dialogs.inputAsked[0].title, c.title);
    EXPECT_EQ(dialogs.inputAsked[0].defaultText, c.shown);
    EXPECT_EQ(c.value(), c.expected);
    // Only the grid size redraws, refused or not.
    EXPECT_EQ(calls.size(), std::string(c.name) == "mnuGridSize" ? 1u : 0u);
  }
}

// The range tests see the number typed, before it is rounded to single;
// the direction is that number times 0.01745, rounded to single once.
// Expected values worked out in float32.
TEST_F(MenuBarCommands, ShooterDialogsTestTheTypedNumberAndRoundItOnce) {
  struct Case {
    const char* name;
    const char* answer;
    float* value;
    // Each field is set to 1 before its row runs, so an expected 1 means the answer was refused.
    // 30000.0001 would become 30000 as a float and pass if it were rounded first. -29999.9995
    // passes as typed and is then stored as -30000, a number that is itself refused when typed.
    float expected;  // from 1
  } const cases[] = {
      {"mnuShooterVelocity", "30000.0001", &app.world.ShooterVelocity, 1},
      {"mnuShooterVelocity", "-29999.9995", &app.world.ShooterVelocity, -30000},
      {"mnuShooterVelocity", "-30000", &app.world.ShooterVelocity, 1},
      {"mnuShooterDirection", "360.00001", &app.world.ShooterDirection, 1},
      {"mnuShooterDirection", "-0.000001", &app.world.ShooterDirection, 1},
      {"mnuShooterDirection", "236.326", &app.world.ShooterDirection, 4.12388849f},
      {"mnuShooterDirection", "359.999999", &app.world.ShooterDirection, 6.28200006f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.answer);
    *c.value = 1;
    dialogs.inputs = {c.answer};
    Run(c.name);
    EXPECT_EQ(*c.value, c.expected);
  }
}

TEST_F(MenuBarCommands, TheNodeRadiusTakesAnyWholeNumberAndThePickRadiusFollows) {
  // The pick radius is the node radius plus 30. An empty answer keeps the radius, and 62.5 rounds
  // to the even 62. Numbers beyond 32 bits stop at the nearest limit, and the sum stops there too:
  // 2147483647 stays as it is instead of wrapping, while the lowest value still has room for the
  // 30.
  struct Case {
    const char* answer;
    int32_t radius, pick;
  } cases[] = {
      {"80", 80, 110}, {"", 80, 110}, {"62.5", 62, 92}, {"-40", -40, -10},
      {"1e12", 2147483647, 2147483647}, {"-1e12", -2147483647 - 1, -2147483647 + 29},
  };
  for (const Case& c : cases) {
    dialogs.inputs = {c.answer};
    Run("mnuSetRadius");
    EXPECT_EQ(app.world.NodeRadius, c.radius) << c.answer;
    EXPECT_EQ(app.run.PickRadius, c.pick) << c.answer;
    EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  }
  // The prompts pile up over the loop, so index 1 is the second one, which offers the 80 set by
  // the first.
  EXPECT_EQ(dialogs.inputAsked[1].defaultText, "80");
  // A radius of zero or below hits nothing.
  AddNode(1000, 1000);
  // The last row left the radius at the lowest 32-bit number, so even a point on the node's centre
  // misses.
  int32_t over = 0;
  EXPECT_FALSE(OverNode(app, 1000, 1000, over));
}

TEST_F(MenuBarCommands, TheTitleIsTakenAsTypedAndCancelClearsIt) {
  app.run.ProjectTitle = "Bridge";
  dialogs.inputs = {"Long bridge"};
  Run("mnuSetTitle");
  EXPECT_EQ(dialogs.inputAsked[0].title, "Bridge");
  EXPECT_EQ(dialogs.inputAsked[0].defaultText, "Bridge");
  EXPECT_EQ(app.run.ProjectTitle, "Long bridge");
  // The only queued answer is used up, so this run gets the empty text of a cancelled prompt.
  // Unlike the value dialogs, the title stores it.
  Run("mnuSetTitle");
  EXPECT_EQ(app.run.ProjectTitle, "");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  // With no project title to show, the dialog falls back to a fixed caption.
  Run("mnuSetTitle");
  EXPECT_EQ(dialogs.inputAsked[2].title, "Set Project Title");
}

TEST_F(MenuBarCommands, ColoursAreStoredWhenChosenAndEveryChoiceRedraws) {
  // One entry is used per colour command, in this order; -1 stands for a cancelled dialog, which
  // keeps the colour but still redraws.
  dialogs.colors = {0x0000FF, -1, 0x123456, 0x00FF00, -1};
  Run("mnuLineColor");
  EXPECT_EQ(app.world.LinkColor, 0x0000FF);
  Run("mnuLineColor");
  EXPECT_EQ(app.world.LinkColor, 0x0000FF);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  Run("mnuNodeColor");
  EXPECT_EQ(app.world.NodeColor, 0x123456);
  Run("mnuBackgroundColor");
  // One choice colours both the picture and the saved list.
  EXPECT_EQ(app.ui.picS.BackColor, 0x00FF00);
  EXPECT_EQ(app.ui.lstSaved.BackColor, 0x00FF00);
  Run("mnuBackgroundColor");
  EXPECT_EQ(app.ui.picS.BackColor, 0x00FF00);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  EXPECT_EQ(dialogs.colorDialogs, 5);
}

TEST_F(MenuBarCommands, ResetGlobalSetZeroAndModelInformation) {
  app.world.Friction = 0.9f;
  app.world.DeltaAngle = 0.1f;
  app.ui.Timer1.Interval = 50;
  // Planted to show that the reset changes the values but leaves the button's label as it was.
  app.ui.Toolbar2.SetToolTip("friction", "Friction: 0.9");
  Run("mnuResetGlobal");
  EXPECT_EQ(app.world.Friction, 0.5f);
  EXPECT_EQ(app.world.DeltaAngle, 1.0f);
  EXPECT_EQ(app.world.TimeInterval, 20);
  EXPECT_EQ(app.ui.Timer1.Interval, 20);
  EXPECT_EQ(app.ui.Toolbar2.Find("friction")->ToolTipText, "Friction: 0.9");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));

  app.run.AnimationTime = 3.25f;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  Run("mnuSetZero");
  EXPECT_EQ(app.run.AnimationTime, 0);
  EXPECT_EQ(Panel(4), "Time:  0.000");
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)"));

  Run("mnuShowModel");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].prompt, "<no title>\r\n\r\nNodes: 0\r\nUsed Nodes: 0\r\n\r\nLinks: 0\r\nUsed Links: 0");
  EXPECT_EQ(dialogs.asked[0].title, "Model Information");
  EXPECT_EQ(dialogs.asked[0].style, vbOKOnly);
  AddNode(1, 1);
  // The third argument makes this node an unused one: it counts among the nodes but not the used
  // nodes, and the link that ends at it still counts as used.
  AddNode(2, 2, false);
  AddLink(1, 2);
  app.run.ProjectTitle = "Chain";
  Run("mnuShowModel");
  EXPECT_EQ(dialogs.asked[1].prompt, "Chain\r\n\r\nNodes: 2\r\nUsed Nodes: 1\r\n\r\nLinks: 1\r\nUsed Links: 1");
}

TEST(GridSizeAnswer, ReadsWholeNumbersByTheLocalesRules) {
  struct Case {
    const char* text;
    char sep;
    std::optional<int32_t> v;
  } cases[] = {
      {"250", '.', 250},     {" 50.5 ", '.', 50},  {"49.5", '.', 50},   {"51.5", '.', 52},
      {"1,000", '.', 1000},  {"1.000", ',', 1000}, {"50,5", ',', 50},   {"-20", '.', -20},
      {"1e3", '.', 1000},    {"", '.', std::nullopt}, {"abc", '.', std::nullopt}, {"12abc", '.', std::nullopt},
      {"32767", '.', 32767}, {"32768", '.', std::nullopt}, {"-32768.4", '.', -32768}, {"1e400", '.', std::nullopt},
      {",5", '.', std::nullopt}, {"5..5", '.', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GridSizeAnswer(c.text, c.sep), c.v) << c.text << " " << c.sep;
}

}  // namespace
}  // namespace kelvane::testing
