/*
 * Presses toolbar buttons by key and checks the switches, the timer, the model, the selection, the
 * panels and the recorded drawing calls. Click takes the route of a real press, which also flips a
 * check button; the redraw table calls the handler directly and sets the timer itself. Running
 * gives several tests a started animation with a snapshot of one node and an empty list of calls.
 * The parameterized test joins start, fire, compact and reposition, because only their sequence
 * can leave an index naming the wrong record.
 */
#include "commands/command_toolbar.h"

#include <gmock/gmock.h>

#include <set>

#include "app/clock.h"
#include "commands/compact_command.h"
#include "commands/fire_command.h"
#include "commands/toolbars.h"
#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class CommandToolbar : public EditingTest {
 protected:
  void Click(const std::string& key) { ClickToolbar1Button(app, key); }
  bool Down(const char* key) const { return app.ui.Toolbar1.Down(key); }
  // Counts redraws of the whole scene only; other recorded calls, such as ClearPath, do not add to
  // it.
  int Redraws() const {
    int n = 0;
    for (const std::string& c : calls) n += c == "DisplayScene(-1,-1)";
    return n;
  }
  // A running animation, started from the toolbar.
  void Running() {
    AddNode(1000, 1000);
    Click("start");
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(app.ui.Timer1.Enabled);
    calls.clear();
  }
};

TEST_F(CommandToolbar, TheWindowDefinesFortyFiveEntriesAndFourteenSwitches) {
  const Toolbar bar = MakeToolbar1();
  ASSERT_EQ(bar.Buttons.size(), 45u);
  std::set<std::string> keys, down;
  int checks = 0;
  for (const Button& b : bar.Buttons) {
    // Entries without a key are passed over: 45 entries with 35 distinct keys leave ten of them.
    if (b.Key.empty()) continue;
    EXPECT_TRUE(keys.insert(b.Key).second) << b.Key;
    EXPECT_FALSE(b.ToolTipText.empty()) << b.Key;
    EXPECT_FALSE(b.Image.empty()) << b.Key;
    if (b.Style == ButtonStyle::Check) ++checks;
    if (b.Value == 1) down.insert(b.Key);
  }
  EXPECT_EQ(keys.size(), 35u);
  EXPECT_EQ(checks, 14);
  EXPECT_EQ(down, (std::set<std::string>{"draw", "same", "ball", "line"}));
}

// The "same" switch starts down, so the first click raises it and the second lowers it again.
TEST_F(CommandToolbar, AClickFlipsOnlyCheckButtons) {
  Click("same");
  EXPECT_FALSE(Down("same"));
  Click("same");
  EXPECT_TRUE(Down("same"));
  Click("delete");
  EXPECT_EQ(app.ui.Toolbar1.Find("delete")->Value, 0);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));  // "same" has no case; delete redraws
}

TEST_F(CommandToolbar, StartTakesOneSnapshotAndStopsOnTheSecondClick) {
  AddNode(1000, 1000);
  Click("start");
  EXPECT_TRUE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.ui.Toolbar1.Find("start")->ToolTipText, "Stop");
  EXPECT_TRUE(app.run.StartPending);
  EXPECT_EQ(app.model.SavedNodes, app.model.Nodes);
  // Added after the snapshot, so that a second snapshot on stopping would show as two saved nodes
  // instead of one.
  AddNode(2000, 1000);
  // Reset by hand to show that the stopping click sets the flag again.
  app.run.StartPending = false;
  Click("start");
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.ui.Toolbar1.Find("start")->ToolTipText, "Start");
  EXPECT_TRUE(app.run.StartPending);
  EXPECT_EQ(UBound(app.model.SavedNodes), 1);  // no snapshot when stopping
  EXPECT_EQ(Redraws(), 2);
}

// The time and the shown angle manager are set up so that resetting the one and redrawing the
// other can be seen. The order of the calls is checked as well.
TEST_F(CommandToolbar, NewWhileRunningStopsAndClears) {
  Running();
  app.run.AnimationTime = 3.25f;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  Click("new");
  EXPECT_FALSE(Down("start"));
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.ui.Toolbar1.Find("start")->ToolTipText, "Start");
  EXPECT_EQ(UBound(app.model.Nodes), 0);
  EXPECT_EQ(app.run.AnimationTime, 0);
  EXPECT_EQ(Panel(1), "Nodes: 0");
  EXPECT_EQ(Panel(4), "Time:  0.000");
  EXPECT_THAT(calls, ElementsAre("Cls", "ClearPath", "DisplayScene(-1,-1)", "DrawPhaseManager(0)"));
}

TEST_F(CommandToolbar, RefreshWhileRunningStopsClearsAndRedraws) {
  Running();
  app.sel.iSel = 1;
  app.run.AnimationTime = 2;
  Click("refresh");
  EXPECT_FALSE(Down("start"));
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(Panel(2), "Links: 0");
  EXPECT_EQ(Panel(4), "Time:  0.000");
  EXPECT_EQ(Redraws(), 2);  // the clearing's and the command's own
}

// The click only arms the timer, without drawing. The tick that follows runs one cycle and
// switches the timer off, which is what makes it a single step.
TEST_F(CommandToolbar, SingleWhileRunningStopsThenStepsOnce) {
  Running();
  const int32_t cycles = app.run.CycleCount;
  Click("single");
  EXPECT_FALSE(Down("start"));
  EXPECT_EQ(app.ui.Toolbar1.Find("start")->ToolTipText, "Start");
  EXPECT_TRUE(app.run.SingleStep);
  EXPECT_TRUE(app.ui.Timer1.Enabled);
  EXPECT_TRUE(calls.empty());
  Timer1_Timer(app);
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.run.CycleCount, cycles + 1);
}

// The snapshot holds one node at x 1000. The moved position and the second node are both undone,
// and the selection is dropped because it named that second node. The timer keeps running, but the
// animation time returns to 0.
TEST_F(CommandToolbar, RepositionRestoresTheSnapshotAndKeepsTheClock) {
  Running();
  Node(1).X = 5000;
  AddNode(3000, 3000);
  app.run.AnimationTime = 4;
  app.sel.iSel = 2;
  Click("reposition");
  EXPECT_EQ(UBound(app.model.Nodes), 1);
  EXPECT_EQ(Node(1).X, 1000);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.run.AnimationTime, 0);
  EXPECT_TRUE(app.ui.Timer1.Enabled);
  EXPECT_THAT(calls, ElementsAre("ClearPath", "DisplayScene(-1,-1)"));
}

// Compaction renumbers the last shooter and the phase strip's indexes into
// the packed tables; the snapshot brings the holes back.
struct PackedReset {
  const char* name;
  bool holes;       // nodes 1, 2 and 4 and link 1 deleted
  bool startAgain;  // a new snapshot of the packed model before the reset
  bool kept;        // the indexes still name their records
};
// GoogleTest finds this overload by its name and prints a failing case by its name instead of its
// bytes.
void PrintTo(const PackedReset& c, std::ostream* os) { *os << c.name; }

class RepositionAfterCompaction : public CommandToolbar, public ::testing::WithParamInterface<PackedReset> {};

// With holes, packing turns nodes 3, 5 and 6 into 1, 2 and 3, so the last shooter 6 becomes 3, and
// link 2 becomes 1. Reposition then restores the unpacked tables, where node 3 is another shooter
// at x 3000 and link 1 is an unused slot. The indexes must therefore be dropped, unless nothing
// was packed or the snapshot was taken after packing.
TEST_P(RepositionAfterCompaction, LeavesNoIndexNamingAnotherRecord) {
  const PackedReset& c = GetParam();
  for (int32_t i = 1; i <= 6; ++i) AddNode(1000 * i, 1000, !(c.holes && (i == 1 || i == 2 || i == 4)));
  // Nodes 3 and 6 get the same settings, so that a stale index 3 would meet a node prepared for
  // firing too and the mistake would show as a new ball.
  for (int32_t shooter : {3, 6}) {
    Node(shooter).Locked = true;
    Node(shooter).Res1 = 0;
  }
  AddLink(3, 5, !c.holes);
  const int32_t animator = AddLink(5, 6);
  Link(animator).Animator = true;
  Click("start");
  app.sel.iSel = 6;
  mnuFire_Click(app);
  ASSERT_EQ(app.run.LastShooter, 6);
  app.sel.iSel = -1;
  app.sel.iPhaseLink = app.sel.iOverPhase = animator;
  mnuCompact_Click(app);
  if (c.startAgain) {
    // The first click stops the running animation, which takes no snapshot; the second starts it
    // and saves the packed model.
    Click("start");
    Click("start");
  }
  Click("reposition");

  const int32_t before = UBound(app.model.Nodes);
  mnuFire_Click(app);  // nothing selected: the last shooter fires
  if (c.kept) {
    ASSERT_EQ(UBound(app.model.Nodes), before + 1);
    // The new ball's x of 6000 tells that the original node 6 fired, whatever its index is by now.
    EXPECT_EQ(app.model.Nodes.back().X, 6000);
    ASSERT_EQ(app.sel.iPhaseLink, app.sel.iOverPhase);
    ASSERT_TRUE(InTable(app.model.Links, app.sel.iPhaseLink));
    EXPECT_TRUE(Link(app.sel.iPhaseLink).Animator);
  } else {
    EXPECT_EQ(UBound(app.model.Nodes), before);  // no ball from the node at x 3000
    EXPECT_EQ(app.run.LastShooter, 0);
    EXPECT_EQ(app.sel.iPhaseLink, -1);
    EXPECT_EQ(app.sel.iOverPhase, -1);
  }
}

// The last argument names each case after its struct, so a name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RepositionAfterCompaction,
                         ::testing::Values(PackedReset{"PackedAfterTheSnapshot", true, false, false},
                                           PackedReset{"NothingToPack", false, false, true},
                                           PackedReset{"ASnapshotOfThePackedModel", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandToolbar, RedrawsOfTheDisplaySwitchesAndEditingCommands) {
  // Keys are matched exactly: "Start" with a capital does nothing, like an empty or unknown key.
  // "data" and "simple" redraw only while the clock is stopped, and "barrier" redraws twice either
  // way.
  struct Case {
    const char* key;
    int stopped, running;  // redraws with the clock stopped and running
  } cases[] = {
      {"data", 1, 0},     {"simple", 1, 0},   {"numbers", 1, 1},  {"ball", 1, 1},      {"line", 1, 1},
      {"activeline", 1, 1}, {"sprite", 1, 1}, {"grid", 1, 1},     {"snap", 0, 0},      {"draw", 0, 0},
      {"same", 0, 0},     {"slow", 0, 0},     {"animation", 0, 0}, {"full", 1, 1},     {"rotate", 1, 1},
      {"increase", 1, 1}, {"decrease", 1, 1}, {"nextnode", 1, 1}, {"nextlink", 1, 1},  {"barrier", 2, 2},
      {"up", 1, 1},       {"Start", 0, 0},    {"", 0, 0},         {"nosuchkey", 0, 0},
  };
  AddNode(1000, 1000);
  for (bool running : {false, true}) {
    app.ui.Timer1.Enabled = running;
    for (const Case& c : cases) {
      calls.clear();
      Toolbar1_ButtonClick(app, c.key);
      EXPECT_EQ(Redraws(), running ? c.running : c.stopped) << c.key << (running ? " running" : " stopped");
    }
  }
}

TEST_F(CommandToolbar, NextNodeAndNextLinkStepTheSelection) {
  AddNode(1000, 1000);
  AddNode(2000, 1000, /*used=*/false);
  AddNode(3000, 1000);
  AddLink(1, 3);
  Click("nextnode");
  EXPECT_EQ(app.sel.iSel, 1);
  // The second step passes over slot 2, which is unused.
  Click("nextnode");
  EXPECT_EQ(app.sel.iSel, 3);
  Click("nextlink");
  EXPECT_EQ(app.sel.iSelLink, 1);
  EXPECT_EQ(app.sel.iSel, 3);
}

TEST_F(CommandToolbar, MoveKeysShiftByOneGridStep) {
  struct Case {
    const char* key;
    int32_t x, y;
  } cases[] = {{"up", 1000, 750}, {"down", 1000, 1250}, {"left", 750, 1000}, {"right", 1250, 1000}};
  for (const Case& c : cases) {
    // A fresh model for each key, so that every move starts from 1000 and shows the grid step of
    // 250 by itself.
    app.model = Model{};
    AddNode(1000, 1000);
    AddNode(8000, 8000, /*used=*/false);  // unused slots move too
    Click(c.key);
    EXPECT_EQ(Node(1).X, c.x) << c.key;
    EXPECT_EQ(Node(1).Y, c.y) << c.key;
    EXPECT_EQ(Node(2).X - 8000, c.x - 1000) << c.key;
    EXPECT_EQ(Node(2).Y - 8000, c.y - 1000) << c.key;
  }
  app.world.GridSize = 0.5f;  // results are rounded to whole twips, ties to even
  // 1 + 0.5 = 1.5 rounds to 2, but 2 + 0.5 = 2.5 rounds to the even 2 as well, so the second click
  // leaves the node where it is.
  Node(1).X = 1;
  Click("right");
  EXPECT_EQ(Node(1).X, 2);
  Click("right");
  EXPECT_EQ(Node(1).X, 2);
}

TEST_F(CommandToolbar, MoveKeysWithTheObjectOptionMoveOnlyTheObject) {
  AddNode(1000, 1000);
  AddNode(2000, 1000);
  AddNode(5000, 1000);
  AddLink(1, 2);
  app.ui.menu.mnuApplyChanges.Checked = true;
  Click("down");  // nothing selected: nothing moves, but it redraws
  EXPECT_EQ(Node(1).Y, 1000);
  EXPECT_EQ(Redraws(), 1);
  // Link 1 stands for the object of nodes 1 and 2; node 3 has no link to it and stays. The move
  // also selects the link's first node.
  app.sel.iSelLink = 1;
  Click("down");
  EXPECT_EQ(Node(1).Y, 1250);
  EXPECT_EQ(Node(2).Y, 1250);
  EXPECT_EQ(Node(3).Y, 1000);
  EXPECT_EQ(app.sel.iSel, 1);
}

TEST_F(CommandToolbar, DeleteAsksOnlyWhenBothANodeAndALinkAreSelected) {
  AddNode(1000, 1000);
  AddNode(2000, 1000);
  AddNode(3000, 1000);
  AddLink(2, 3);
  // This link touches node 3 only, so when it goes later, that is because it was selected and not
  // because node 2 was deleted.
  AddLink(3, 3);
  app.sel.iSel = 1;
  Click("delete");
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_FALSE(Node(1).Used);
  EXPECT_EQ(Panel(1), "Nodes: 2");

  app.sel.iSel = 2;
  app.sel.iSelLink = 2;
  dialogs.answers = {vbCancel};
  // Marker texts, to show that a cancelled deletion does not even rewrite the counts.
  Panel(1) = Panel(2) = "unchanged";
  calls.clear();
  Click("delete");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].prompt, "You are about to delete BOTH a node and a link.  Proceed?");
  EXPECT_EQ(dialogs.asked[0].style, vbOKCancel | vbInformation);
  EXPECT_EQ(dialogs.asked[0].title, "Delete Node/Link");
  EXPECT_TRUE(Node(2).Used);
  EXPECT_TRUE(Link(2).Used);
  EXPECT_EQ(Panel(1), "unchanged");
  EXPECT_TRUE(calls.empty());

  Click("delete");  // answered OK
  EXPECT_FALSE(Node(2).Used);
  EXPECT_FALSE(Link(1).Used);  // touched node 2
  EXPECT_FALSE(Link(2).Used);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(Panel(1), "Nodes: 1");
  EXPECT_EQ(Panel(2), "Links: 0");
}

}  // namespace
}  // namespace kelvane::testing
