/*
 * Clicks the settings toolbar's buttons by key and checks what each click leaves behind: the world
 * settings, the selected node or link, the tool tips, the text of panel 5 and the recorded drawing
 * calls. Answers are queued in scripted dialogs before the click that uses them. The tests lean on
 * the fixture's start: two nodes joined by link 1, with node 1 and link 1 selected. A click ends
 * with a redraw even when it changes nothing, so the expected calls include it.
 */
#include "commands/settings_toolbar.h"

#include <gmock/gmock.h>

#include <functional>

#include "app/clear_animation.h"
#include "commands/settings_fixture.h"
#include "model/tables.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class SettingsToolbar : public SettingsToolbarTest {};

// Only the node and link tables are compared. The selection, world settings and toolbar live
// outside the model, so a test that cares about them checks them itself.
bool Same(const Model& a, const Model& b) { return a.Nodes == b.Nodes && a.Links == b.Links; }

struct ValueCase {
  const char* key;
  // Checked, the numbers kept in Vxo and Vyo are asked for and reported as direction and velocity;
  // unchecked, as X- and Y-velocity. The velocity button is tried both ways, and so is vxo.
  bool directional;  // "Use Directional Initial Node Settings" checked
  const char* prompt;
  const char* shown;  // the default text: the value before
  const char* answer;
  const char* tipKey;
  const char* tip;
  const char* report;  // none: panel 5 keeps its text
  float (*value)(Kelvane&);
  float expected;
};

// The answers also pin down how typed text becomes a number: abc reads as 0, blanks between digits
// are skipped (" 1 2.5" gives 12.5), &H10 is hexadecimal 16, and D marks an exponent as E does, so
// -1.5D1 is -15. The rate is rounded to a whole number with halves going to the even neighbour,
// hence 12.5 gives 12 but 13.5 gives 14.
const ValueCase kValueCases[] = {
    {"gravity", false, "Enter custom value for gravity:", "1", "2.5", "gravity", "Gravity: 2.5",
     "Gravity changed to 2.5", [](Kelvane& a) { return a.world.Gravity; }, 2.5f},
    {"friction", false, "Enter custom value for surface friction:", "0.2", "0.35", "friction",
     "Surface Friction: 0.35", "Surface friction changed to 0.35", [](Kelvane& a) { return a.world.Friction; }, 0.35f},
    {"viscosity", false, "Enter custom value for viscosity:", "0", "0.7", "viscosity", "Viscosity: 0.7",
     "Viscosity changed to 0.7", [](Kelvane& a) { return a.world.Viscosity; }, 0.7f},
    {"wind", false, "Enter custom value for wind:", "0", "5", "wind", "Wind: 5", nullptr,
     [](Kelvane& a) { return a.world.LeftWind; }, 5},
    {"bounce", false, "Enter custom value for bounce:", "0.5", "abc", "bounce", "Bounce: 0", "Bounce changed to 0",
     [](Kelvane& a) { return a.world.Bounce; }, 0},
    {"interval", false, "Enter custom value for time interval:", "20", " 1 2.5", "interval", "Time Interval: 12.5",
     "Time Interval changed to 12.5", [](Kelvane& a) { return a.world.TimeInterval; }, 12.5f},
    {"rate", false, "Enter custom value for rate:", "20", "12.5", "rate", "Rate: 12", "Rate changed to 12",
     [](Kelvane& a) { return float(a.ui.Timer1.Interval); }, 12},
    {"rate", false, "Enter custom value for rate:", "20", "13.5", "rate", "Rate: 14", "Rate changed to 14",
     [](Kelvane& a) { return float(a.ui.Timer1.Interval); }, 14},
    // The number typed is rounded once, to whole milliseconds (as a single it would be 13.5).
    {"rate", false, "Enter custom value for rate:", "20", "13.4999999", "rate", "Rate: 13", "Rate changed to 13",
     [](Kelvane& a) { return float(a.ui.Timer1.Interval); }, 13},
    {"speed", false, "Enter custom value for animator speed:", "0.1", "1e-5", "speed", "Animator Speed: 1E-05",
     "Animator Speed changed to 1E-05", [](Kelvane& a) { return a.world.DeltaAngle; }, 1e-5f},
    {"mass", false, "Enter custom value for mass:", "1", "0", "mass", "Mass: 0", "Mass changed to 0",
     [](Kelvane& a) { return a.model.Nodes[1].Mass; }, 0},
    {"gforce", false, "Enter custom value for gravitational force:", "3", "-7", "gforce", "Gravitational Force: -7",
     "Gravitational Force changed to -7", [](Kelvane& a) { return a.model.Nodes[1].Gravity; }, -7},
    {"rotate", false, "Enter custom value for rotational force:", "0.25", "-2", "rotate", "Rotational Force: -2",
     "Rotational Force changed to -2", [](Kelvane& a) { return a.model.Nodes[1].Rotate; }, -2},
    {"vxo", false, "Enter custom value for initial X-velocity:", "4", "&H10", "vxo", "Initial X-Velocity: 16",
     "Node Initial X-Velocity changed to 16", [](Kelvane& a) { return a.model.Nodes[1].Vxo; }, 16},
    {"vyo", false, "Enter custom value for initial Y-velocity:", "-6", "-1.5D1", "vyo", "Initial Y-Velocity: -15",
     "Node Initial Y-Velocity changed to -15", [](Kelvane& a) { return a.model.Nodes[1].Vyo; }, -15},
    {"direction", true, "Enter custom value for initial direction (degrees):", "4", "45", "vxo",
     "Initial Direction: 45", "Node initial direction changed to 45", [](Kelvane& a) { return a.model.Nodes[1].Vxo; },
     45},
    {"vxo", true, "Enter custom value for initial direction (degrees):", "4", "90", "vxo", "Initial Direction: 90",
     "Node initial direction changed to 90", [](Kelvane& a) { return a.model.Nodes[1].Vxo; }, 90},
    {"velocity", true, "Enter custom value for initial velocity:", "-6", "250", "vyo", "Initial Velocity: 250",
     "Node Initial Velocity changed to 250", [](Kelvane& a) { return a.model.Nodes[1].Vyo; }, 250},
    {"velocity", false, "Enter custom value for initial Y-velocity:", "-6", "7", "vyo", "Initial Y-Velocity: 7",
     "Node Initial Y-Velocity changed to 7", [](Kelvane& a) { return a.model.Nodes[1].Vyo; }, 7},
    {"k", false, "Enter custom value for spring constant:", "5", "7.5", "k", "Spring Constant: 7.5",
     "Spring Constant (k) changed to 7.5", [](Kelvane& a) { return a.model.Links[1].k; }, 7.5f},
    {"angle", false, "Enter custom value for angle:", "30", "90", "angle", "Animation Phase Angle: 90",
     "Animation Phase Angle changed to 90", [](Kelvane& a) { return a.model.Links[1].Angle; }, 90},
    {"force", false, "Enter custom value for animator force:", "0.2", "0.1", "force", "Animator Force: 0.1",
     "Animator Force changed to 0.1", [](Kelvane& a) { return a.model.Links[1].Force; }, 0.1f},
};

// All rows share one app, so the top of the loop puts back the values that rows change; a row's
// default text would otherwise depend on the rows before it.
TEST_F(SettingsToolbar, EveryValueButtonAsksForACustomValueAndReadsItOut) {
  const Kelvane fresh;
  for (const ValueCase& c : kValueCases) {
    SCOPED_TRACE(std::string(c.key) + " answered " + c.answer);
    app.world = fresh.world;
    Node(1).Mass = 1;
    Node(1).Gravity = 3;
    Node(1).Rotate = 0.25f;
    // Three rows end in Vxo and each expects 4 as its default text; without this the direction row
    // would be offered the 16 left by &H10.
    Node(1).Vxo = 4;
    Node(1).Vyo = -6;
    Link(1).k = 5;
    Link(1).Angle = 30;
    Link(1).Force = 0.2f;
    app.ui.Timer1.Interval = 20;
    app.ui.menu.mnuUseDirectional.Checked = c.directional;
    Bar() = Kelvane().ui.Toolbar2;
    Panel(5) = "before";
    dialogs.inputAsked.clear();
    dialogs.inputs = {c.answer};
    calls.clear();

    Click(c.key);
    ASSERT_EQ(dialogs.inputAsked.size(), 1u);
    EXPECT_EQ(dialogs.inputAsked[0].prompt, c.prompt);
    EXPECT_EQ(dialogs.inputAsked[0].title, "Custom Value");
    EXPECT_EQ(dialogs.inputAsked[0].defaultText, c.shown);
    EXPECT_EQ(c.value(app), c.expected);
    EXPECT_EQ(Tip(c.tipKey), c.tip);
    EXPECT_EQ(Panel(5), c.report ? c.report : "before");
    // Among the value buttons only the phase angle redraws the phase manager, and it does so
    // before the scene.
    if (std::string(c.key) == "angle")
      EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));
    else
      EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  }
  // The hidden buttons' own tool tips are never rewritten, and a custom
  // rotational force leaves the node's attraction alone.
  EXPECT_EQ(Tip("direction"), "Initial Direction");
  EXPECT_EQ(Tip("velocity"), "Initial Velocity");
}

// An answer of 1e39 is beyond a single's range of about 3.4e38 and would become infinite; -1e999
// is beyond a double's too. The rate must lie in 0 to 65535, so 65536 and -1 miss by one. No value
// is reset between the cases, since none may change.
TEST_F(SettingsToolbar, AnEmptyRefusedOrInfiniteAnswerChangesNothing) {
  const struct {
    const char* key;
    const char* answer;
  } cases[] = {{"gravity", ""}, {"gravity", "1e39"}, {"gravity", "-1e999"}, {"mass", "1E+39"},
               {"rate", "65536"}, {"rate", "-1"}, {"rate", "1e39"}, {"k", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " answered '" + c.answer + "'");
    Panel(5) = "before";
    dialogs.inputs = {c.answer};
    calls.clear();
    Click(c.key);
    EXPECT_EQ(app.world.Gravity, 1);
    EXPECT_EQ(Node(1).Mass, 1);
    EXPECT_EQ(Link(1).k, 5);
    EXPECT_EQ(app.ui.Timer1.Interval, 20);
    EXPECT_EQ(Tip(c.key), Kelvane().ui.Toolbar2.Find(c.key)->ToolTipText);
    EXPECT_EQ(Panel(5), "before");
    EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  }
  // The clock's whole range is taken.
  for (const char* answer : {"0", "65535"}) {
    dialogs.inputs = {answer};
    Click("rate");
    EXPECT_EQ(IntText(app.ui.Timer1.Interval), answer);
  }
  // The loop ended at 65535, the value expected below, so the rate is moved away first; otherwise
  // a refused answer would pass as well.
  app.ui.Timer1.Interval = 20;
  dialogs.inputs = {"65535.4999999"};  // 65535.5 as a single, and 65536 once rounded
  Click("rate");
  EXPECT_EQ(app.ui.Timer1.Interval, 65535);
}

// The default text is written with the locale's comma, so the reader must take a comma as the
// decimal mark; if not, confirming the dialog unchanged would alter the value.
TEST_F(SettingsToolbar, ACommaLocaleReadsItsOwnDefaultTextBack) {
  app.DecimalSeparator = ',';
  app.world.Gravity = 2.5f;
  dialogs.inputs = {"2,5", "2.25"};
  Click("gravity");  // the default text, confirmed as it stands
  EXPECT_EQ(dialogs.inputAsked.at(0).defaultText, "2,5");
  EXPECT_EQ(app.world.Gravity, 2.5f);
  EXPECT_EQ(Tip("gravity"), "Gravity: 2,5");
  EXPECT_EQ(Panel(5), "Gravity changed to 2,5");
  Click("gravity");  // a point is still a decimal mark
  EXPECT_EQ(app.world.Gravity, 2.25f);
}

TEST_F(SettingsToolbar, NodeAndLinkButtonsNeedALiveSelection) {
  // None, a slot beyond the table (left by a file or a compaction), a
  // deleted record.
  AddNode(5000, 1000, false);
  // Node 3 and link 2 are in the tables but unused, so their numbers are in range and only the
  // Used flag rules them out.
  AddLink(1, 3, false);
  for (int32_t i : {-1, 99, 3}) {
    SCOPED_TRACE(i);
    app.sel.iSel = i;
    app.sel.iSelLink = i == 3 ? 2 : i;
    const Model before = app.model;
    calls.clear();
    for (const char* key : {"locked", "shooter", "color", "mass", "gforce", "rotate", "vxo", "vyo", "direction",
                            "velocity", "animator", "k", "angle", "force", "barrier"})
      Click(key);
    EXPECT_TRUE(dialogs.inputAsked.empty());
    EXPECT_EQ(dialogs.colorDialogs, 0);
    EXPECT_TRUE(Same(app.model, before));
    EXPECT_EQ(Redraws(), 15);  // the final redraw of every click
  }
}

// Dialogs during which the animation (or anything else) moves the selection.
class MovingDialogs : public ScriptedDialogs {
 public:
  // Runs inside the dialog call, before the scripted answer is handed back, so the caller finds
  // the selection or the model changed when the call returns. Left empty, the dialog behaves like
  // the scripted one.
  std::function<void()> whileOpen;
  std::string InputBox(const std::string& p, const std::string& t, const std::string& d) override {
    if (whileOpen) whileOpen();
    return ScriptedDialogs::InputBox(p, t, d);
  }
  int32_t SelectColor() override {
    if (whileOpen) whileOpen();
    return ScriptedDialogs::SelectColor();
  }
};

TEST_F(SettingsToolbar, ADialogThatClosesAfterTheSelectionMovedChangesNothing) {
  MovingDialogs moving;
  app.platform.dialogs = &moving;
  // Node 3 and link 2 are live, so an answer applied to the newly selected record would be a real
  // write and show in the comparison.
  AddNode(5000, 1000);
  AddLink(2, 3);
  const Model start = app.model;
  const std::function<void()> moves[] = {
      [&] { app.sel.iSel = 3, app.sel.iSelLink = 2; },      // another node and link
      [&] { Node(1).Used = false, Link(1).Used = false; },  // deleted, still named
      [&] {  // a new model in place of the old one
        // The tables get their old contents back, so the replacement cannot be told from the
        // numbers or the records; refusing the answer takes some other sign that the model was
        // cleared in between.
        ClearAnimation(app);
        app.model.Nodes = start.Nodes;
        app.model.Links = start.Links;
      },
  };
  for (size_t m = 0; m < std::size(moves); ++m) {
    for (const char* key : {"mass", "k", "color"}) {
      SCOPED_TRACE(std::to_string(m) + " " + key);
      app.model = start;
      // The move runs once outside a dialog to learn its own effect; after the reset it runs again
      // inside the click, and the two outcomes must match.
      moves[m]();
      const Model moved = app.model;  // what the move alone leaves
      app.model = start;
      app.sel.iSel = 1;
      app.sel.iSelLink = 1;
      moving.whileOpen = moves[m];
      moving.inputs = {"9"};
      moving.colors = {0x00FF00};
      Click(key);
      EXPECT_TRUE(Same(app.model, moved));
    }
  }
  EXPECT_EQ(Panel(5), "");
}

TEST_F(SettingsToolbar, LockedLocksAndReleasesTheNodeAtRest) {
  Click("locked");
  EXPECT_TRUE(Node(1).Locked);
  EXPECT_EQ(Panel(5), "Node 1 locked!");
  NodeRef n = Node(1);
  // These are set beforehand so that the zeros found after the release are the work of the click.
  n.Vx = 1, n.Vy = 2, n.Fx = 3, n.Fy = 4, n.Res1 = 2;  // a shooter
  Bar().SetValue("shooter", 1);
  Click("locked");
  EXPECT_FALSE(n.Locked);
  EXPECT_EQ(n.Vx, 0);
  EXPECT_EQ(n.Vy, 0);
  EXPECT_EQ(n.Fx, 0);
  EXPECT_EQ(n.Fy, 0);
  EXPECT_EQ(n.Res1, 2);  // still fires
  EXPECT_TRUE(Down("shooter"));
  EXPECT_EQ(Panel(5), "Node 1 unlocked!");
  EXPECT_EQ(Redraws(), 4);  // the case's and the final one
}

// Res1 tells the states apart: -1 is a standard node, 0 a shooter whose trigger is unknown, and a
// positive number names the trigger node. Becoming a shooter locks the node and its trigger;
// becoming standard again unlocks both.
TEST_F(SettingsToolbar, ShooterTakesItsTriggerAndReleasesIt) {
  // Node 3 has no link: its trigger is unknown.
  const int32_t lone = AddNode(5000, 1000);
  app.sel.iSel = lone;
  Click("shooter");
  EXPECT_EQ(Node(lone).Res1, 0);
  EXPECT_TRUE(Node(lone).Locked);
  EXPECT_TRUE(Down("locked"));
  EXPECT_FALSE(Node(1).Locked || Node(2).Locked);
  EXPECT_EQ(Panel(5), "Node 3 is now a shooter (trigger = 0!");

  // Node 1's trigger is node 2, at the other end of link 1.
  app.sel.iSel = 1;
  Bar().SetValue("shooter", 0);
  Click("shooter");
  EXPECT_EQ(Node(1).Res1, 2);
  EXPECT_TRUE(Node(2).Locked);
  EXPECT_EQ(Panel(5), "Node 1 is now a shooter (trigger = 2!");
  Node(1).Vx = 5, Node(1).Fy = 6;
  Click("shooter");
  EXPECT_FALSE(Node(1).Locked);
  EXPECT_FALSE(Node(2).Locked);
  EXPECT_FALSE(Down("locked"));
  EXPECT_EQ(Node(1).Res1, -1);
  EXPECT_EQ(Node(1).Vx, 0);
  EXPECT_EQ(Node(1).Fy, 0);
  EXPECT_EQ(Panel(5), "Node 1 is now a standard node!");
}

TEST_F(SettingsToolbar, AShootersTriggerOutsideTheTableIsNeverWritten) {
  // The trigger is read from the link, so 99 gets into Res1 though no node has that number.
  Link(1).N2 = 99;  // as a damaged file may leave it
  Click("shooter");
  EXPECT_EQ(Node(1).Res1, 99);
  EXPECT_EQ(Panel(5), "Node 1 is now a shooter (trigger = 99!");
  Click("shooter");
  EXPECT_EQ(Node(1).Res1, -1);
  EXPECT_EQ(UBound(app.model.Nodes), 2);
}

// Turning the animator on redraws the scene, then the phase manager, then the scene once more at
// the end of the click.
TEST_F(SettingsToolbar, AnimatorAndBarrierSwitchTheLink) {
  Click("animator");
  EXPECT_TRUE(Link(1).Animator);
  EXPECT_EQ(Panel(5), "Animator: True   (True)");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)", "DrawPhaseManager(0)", "DisplayScene(-1,-1)"));
  app.run.AnimationTime = 1.5f;
  Click("animator");
  EXPECT_FALSE(Link(1).Animator);
  EXPECT_EQ(Panel(5), "Animator: False   (False)");
  EXPECT_EQ(Count("DrawPhaseManager(1.5)"), 1);  // also while the phase angle manager is hidden

  Click("barrier");
  EXPECT_TRUE(Link(1).Barrier);
  EXPECT_EQ(Panel(5), "Link 1 is a barrier!");
  Click("barrier");
  EXPECT_FALSE(Link(1).Barrier);
  EXPECT_EQ(Panel(5), "Link 1 is not a barrier!");
}

// One colour is queued for two clicks, so the second dialog finds none and counts as cancelled.
// Choosing a colour clears the selection and redraws twice; cancelling keeps both the colour and
// the selection.
TEST_F(SettingsToolbar, ColorGivesTheNodeItsColourAndDropsTheSelection) {
  dialogs.colors = {0x00FF00};
  Click("color");
  EXPECT_EQ(Node(1).color, 0x00FF00);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(Redraws(), 2);
  app.sel.iSel = 1;
  Click("color");  // cancelled
  EXPECT_EQ(Node(1).color, 0x00FF00);
  EXPECT_EQ(app.sel.iSel, 1);
  EXPECT_EQ(dialogs.colorDialogs, 2);
}

// An empty key and an unknown key match no case, yet the redraw at the end of a click still
// happens.
TEST_F(SettingsToolbar, BlankButtonsOnlyRedraw) {
  const Model before = app.model;
  Click("");
  Click("nothing");
  EXPECT_TRUE(Same(app.model, before));
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)", "DisplayScene(-1,-1)"));
}

}  // namespace
}  // namespace kelvane::testing
