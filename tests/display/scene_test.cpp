/*
 * Runs the scene redraw against a recording canvas and compares the recorded calls, in order, with
 * exact positions, colours and line widths. A test sets up the model, selection, toolbar and menu
 * state on the shared app, calls Redraw, and then reads either the whole record or only the calls
 * of one kind. A redraw also writes state, so several tests check what it leaves behind: a
 * shooter's trigger and lock, the status panels, and the enabled settings buttons. The last test
 * does without the fixture and redraws an app that has no recorder attached.
 */
#include "display/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/new_items.h"
#include "display/colors.h"
#include "fakes/display_app.h"

namespace kelvane {
namespace {

using testing::CircleCall;
using testing::ClearCall;
using testing::DisplayApp;
using testing::LineCall;
using testing::Op;
using testing::PictureCall;
using testing::RectCall;
using testing::TextCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Goes into world.LinkColor, so a line expected in this colour, whether a plain link or the rubber
// band, must have taken it from that setting and not from a highlight.
constexpr int32_t kLinkColor = 0x00AA00;

// The 6000 by 4000 area and its back colour are fixed here because expected values depend on them:
// the title is centred on the width, and the back colour is the argument of the first ClearCall.
class SceneTest : public ::testing::Test, public DisplayApp {
 protected:
  SceneTest() {
    app.world.LinkColor = kLinkColor;
    app.ui.picS.Width = 6000;
    app.ui.picS.Height = 4000;
    app.ui.picS.BackColor = 0x302010;
  }
  // Empties the scene record first, so that each redraw in a loop is judged alone; the phase
  // record is not emptied here. The default -1, -1 stands for no pointer position, which keeps the
  // rubber band out of the picture.
  void Redraw(float X = -1, float Y = -1) {
    scene.calls.clear();
    DisplayScene(app, X, Y);
  }
  Toolbar& bar() { return app.ui.Toolbar1; }
};

TEST_F(SceneTest, ClearsThenDrawsLinksThenNodesWithTheDefaultButtons) {
  const int32_t a = AddNode(1000, 1000, 0x111111);
  const int32_t b = AddNode(2000, 1500, 0x222222);
  Node(b).Locked = true;
  AddLink(a, b);
  Redraw();
  // The order matters as much as the values: links come before nodes, so a node covers the line
  // ends that meet at its centre. The unlocked node is a circle of radius 60; the locked one is a
  // square reaching 60 to each side, so x = 2000 gives 1940 to 2060.
  EXPECT_THAT(scene.calls, ElementsAre(ClearCall(0x302010), LineCall(1000, 1000, 2000, 1500, kLinkColor),
                                       CircleCall(1000, 1000, 60, colors::Black, 0x111111),
                                       RectCall(1940, 1440, 2060, 1560, colors::Black, 0x222222)));
  EXPECT_EQ(app.ui.picS.DrawWidth, 1);
}

// Selection outranks the barrier style: the selected barrier is blue at width 1, while the other
// one is red at width 4. With "activeline" down, the animator link is drawn a second time, in blue
// at width 2, after all the links, so a later link cannot cover it. The draw width must be back at
// 1 afterwards.
TEST_F(SceneTest, LinkStylesSelectedFirstThenBarrierAndAnimatorHighlightOnTop) {
  const int32_t a = AddNode(0, 0), b = AddNode(100, 0), c = AddNode(200, 0);
  const int32_t selectedBarrier = AddLink(a, b);
  Link(selectedBarrier).Barrier = true;
  const int32_t animatedBarrier = AddLink(b, c);
  Link(animatedBarrier).Barrier = true;
  Link(animatedBarrier).Animator = true;
  AddLink(a, c);
  app.sel.iSelLink = selectedBarrier;
  bar().SetValue("activeline", 1);
  bar().SetValue("ball", 0);
  Redraw();
  EXPECT_THAT(scene.Of(Op::Line), ElementsAre(LineCall(0, 0, 100, 0, colors::Blue, 1),
                                              LineCall(100, 0, 200, 0, colors::Red, 4),
                                              LineCall(0, 0, 200, 0, kLinkColor, 1),
                                              LineCall(100, 0, 200, 0, colors::Blue, 2)));
  EXPECT_EQ(app.ui.picS.DrawWidth, 1);
}

// A midpoint is the plain average of the two ends and is not rounded: (0 + 101) / 2 = 50.5 and (10
// + 20) / 2 = 15 for the selected link, (101 + 301) / 2 = 201 for the hovered one.
TEST_F(SceneTest, WithoutLinkLinesTheSelectedAndHoveredLinksStillShowTheirMidpoints) {
  const int32_t a = AddNode(0, 10), b = AddNode(101, 20), c = AddNode(301, 20);
  app.sel.iSelLink = AddLink(a, b);
  app.sel.iOverLink = AddLink(b, c);
  bar().SetValue("line", 0);
  bar().SetValue("ball", 0);
  Redraw();
  EXPECT_THAT(scene.calls, ElementsAre(ClearCall(0x302010), CircleCall(50.5f, 15, 60, colors::Blue, colors::Blue),
                                       CircleCall(201, 20, 60, colors::Black, colors::White)));
}

// A locked node with Res1 at 0 is a shooter still looking for its trigger. The redraw takes the
// node at the other end of its link, stores that index in Res1 and locks it, so drawing the scene
// changes the model.
TEST_F(SceneTest, ShooterRecordsAndLocksItsTriggerAndShowsItsBarrelAngle) {
  const int32_t shooter = AddNode(1000, 1000, 0x0000AA);
  const int32_t trigger = AddNode(1000, 2000, 0x0000BB);
  Node(shooter).Locked = true;
  Node(shooter).Res1 = 0;
  AddLink(shooter, trigger);
  // Hides the link line, so the record holds only shapes; the trigger is still found through the
  // link.
  bar().SetValue("line", 0);
  Redraw();
  EXPECT_EQ(Node(shooter).Res1, trigger);
  EXPECT_TRUE(Node(trigger).Locked);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "90.0");
  // The barrel sits straight above, away from the trigger below.
  const double a = 1.5708f;
  // A shooter's square reaches 90 to each side, 1.5 times the radius of 60, hence 910 to 1090. The
  // barrel is a disc 90 away from the centre; y grows downwards, so the sine is subtracted and the
  // disc lands near (1000, 910). The trigger already appears as a square because it was locked
  // before its turn to be drawn.
  EXPECT_THAT(scene.calls,
              ElementsAre(ClearCall(0x302010), RectCall(910, 910, 1090, 1090, colors::Black, 0x0000AA),
                          CircleCall(static_cast<float>(1000 + 90 * std::cos(a)),
                                     static_cast<float>(1000 - 90 * std::sin(a)), 60, colors::Red, colors::Green),
                          RectCall(940, 1940, 1060, 2060, colors::Black, 0x0000BB)));
}

// The barrel points away from the trigger, so a trigger at the right gives 180 degrees and one
// below left gives 45. Both shooters write to the same panel, which leaves the angle of the later
// one.
TEST_F(SceneTest, ShooterAngleUsesTheLocaleSeparatorAndTheLastShooterWins) {
  app.DecimalSeparator = ',';
  const int32_t first = AddNode(1000, 1000), t1 = AddNode(2000, 1000);  // trigger to the right: 180 degrees
  const int32_t second = AddNode(3000, 3000), t2 = AddNode(2000, 4000);  // trigger below left: 45 degrees
  for (int32_t s : {first, second}) Node(s).Locked = true, Node(s).Res1 = 0;
  AddLink(first, t1);
  // The trigger is the first end of this link, unlike in the link above, so the search has to look
  // at both ends.
  AddLink(t2, second);
  Redraw();
  EXPECT_EQ(Node(first).Res1, t1);
  EXPECT_EQ(Node(second).Res1, t2);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "45,0");
}

// A failed search leaves Res1 at 0, which is what makes the next redraw search again once a link
// exists.
TEST_F(SceneTest, ShooterWithoutLinkGetsNoBarrelAndIsAskedAgainLater) {
  const int32_t shooter = AddNode(1000, 1000);
  Node(shooter).Locked = true;
  Node(shooter).Res1 = 0;
  // A marker text: it must survive the redraw, because no angle is written while there is no
  // trigger.
  app.ui.StatusBar1.Panel(1) = "Nodes: 1";
  Redraw();
  EXPECT_EQ(Node(shooter).Res1, 0);
  EXPECT_EQ(scene.Of(Op::Circle).size(), 0u);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 1");
  const int32_t trigger = AddNode(1000, 500);
  AddLink(trigger, shooter);
  Redraw();
  EXPECT_EQ(Node(shooter).Res1, trigger);
  // Shooter and trigger are both locked and drawn as squares by now, so the single circle is the
  // barrel.
  EXPECT_EQ(scene.Of(Op::Circle).size(), 1u);
}

// Shooters are resolved as part of drawing the nodes, so with "ball" up neither Res1 nor the
// trigger's lock changes. The selected node is still marked in red, with the ordinary half side of
// 60 and not a shooter's 90, and its gravity still earns it the yellow centre of radius 60 / 2 =
// 30.
TEST_F(SceneTest, WithoutNodesShownShootersAreLeftAloneButTheSelectionIsMarked) {
  const int32_t shooter = AddNode(1000, 1000), trigger = AddNode(1000, 2000);
  Node(shooter).Locked = true;
  Node(shooter).Res1 = 0;
  Node(shooter).Gravity = 5;
  AddLink(shooter, trigger);
  app.sel.iSel = shooter;
  bar().SetValue("ball", 0);
  bar().SetValue("line", 0);
  Redraw();
  EXPECT_EQ(Node(shooter).Res1, 0);
  EXPECT_FALSE(Node(trigger).Locked);
  EXPECT_THAT(scene.calls, ElementsAre(ClearCall(0x302010), RectCall(940, 940, 1060, 1060, colors::Black, colors::Red),
                                       CircleCall(1000, 1000, 30, colors::Yellow, colors::Yellow)));
}

// A negative gravity gets the yellow centre just as the positive one in the test above does. The
// hovered node is covered by a round white disc even though it is locked and drawn as a square.
// With radius 61 the centre is 30.5 and the square runs from 900 - 61 = 839 to 961.
TEST_F(SceneTest, AttractingNodesGetAYellowCentreAndTheHoveredNodeAWhiteDisc) {
  app.world.NodeRadius = 61;  // r / 2 is not rounded
  const int32_t a = AddNode(500, 500, 0x010101), b = AddNode(900, 500, 0x020202);
  Node(a).Gravity = -1;
  Node(b).Locked = true;
  app.sel.iOverNode = b;
  Redraw();
  EXPECT_THAT(scene.calls, ElementsAre(ClearCall(0x302010), CircleCall(500, 500, 61, colors::Black, 0x010101),
                                       CircleCall(500, 500, 30.5f, colors::Yellow, colors::Yellow),
                                       RectCall(839, 439, 961, 561, colors::Black, 0x020202),
                                       CircleCall(900, 500, 61, colors::Black, colors::White)));
}

// One pointer position and mode, with drawn telling whether a line is expected; selected false
// means that iSel is set to -1.
struct RubberBandCase {
  float X, Y;
  bool drawing, selected;
  bool drawn;
};

TEST_F(SceneTest, RubberBandNeedsAPointerPositionDrawModeAndASelectedNode) {
  // The position (0, 0) is a valid one and draws the band, whereas a -1 in y alone is enough to
  // suppress it. The last two cases take away draw mode and the selected node, one at a time.
  const RubberBandCase cases[] = {
      {400, 300, true, true, true},  {0, 0, true, true, true},     {-1, -1, true, true, false},
      {400, -1, true, true, false},  {400, 300, false, true, false}, {400, 300, true, false, false},
  };
  // The model has no links, so a recorded line can only be the rubber band, which starts at this
  // node's centre.
  const int32_t n = AddNode(100, 100);
  bar().SetValue("ball", 0);
  for (const RubberBandCase& c : cases) {
    app.run.DrawingLink = c.drawing;
    app.sel.iSel = c.selected ? n : -1;
    Redraw(c.X, c.Y);
    std::vector<testing::DrawCall> expected;
    if (c.drawn) expected.push_back(LineCall(100, 100, c.X, c.Y, kLinkColor));
    EXPECT_EQ(scene.Of(Op::Line), expected) << c.X << ", " << c.Y;
  }
}

// The drawn end moves from (380, 120) to the grid point (500, 0), while the start stays on the
// node at (100, 100), which is not snapped.
TEST_F(SceneTest, RubberBandEndSnapsToTheGridWhileSnapIsDown) {
  const int32_t n = AddNode(100, 100);
  app.sel.iSel = n;
  app.run.DrawingLink = true;
  bar().SetValue("snap", 1);
  bar().SetValue("ball", 0);
  float X = 380, Y = 120;
  Redraw(X, Y);
  EXPECT_THAT(scene.Of(Op::Line), ElementsAre(LineCall(100, 100, 500, 0, kLinkColor)));
  EXPECT_EQ(X, 380);  // the caller's position is left as it was
}

// The title sets no colour of its own and is printed after the overlays, so it comes out in
// whatever colour the last of them left. It does set its own font, and the default font has to be
// back when the redraw ends.
TEST_F(SceneTest, TitleIsCentredInBold16PointInTheForeColourTheOverlaysLeft) {
  app.ui.menu.mnuDisplayTitle.Checked = true;
  app.run.ProjectTitle = "Bridge";
  const Font title{16, true};
  const float x = (6000 - testing::RecordingCanvas::Width("Bridge", title)) / 2;

  app.ui.picS.ForeColor = 0x445566;  // the drawing area's own colour: no overlay sets one
  Redraw();
  EXPECT_THAT(scene.Of(Op::Text), ElementsAre(TextCall(x, 250, "Bridge", 0x445566, title)));

  const int32_t a = AddNode(0, 0), b = AddNode(100, 100);
  AddLink(a, b);
  bar().SetValue("numbers", 1);
  Redraw();
  EXPECT_EQ(scene.Of(Op::Text).back(), TextCall(x, 250, "Bridge", colors::Red, title));

  // "numbers" is still down, yet the title turns black: the simple line is printed after the node
  // numbers, so its colour is the one that remains.
  bar().SetValue("simple", 1);
  Redraw();
  EXPECT_EQ(scene.Of(Op::Text).back(), TextCall(x, 250, "Bridge", colors::Black, title));
  EXPECT_EQ(app.ui.picS.CurrentFont(), Font{});
}

TEST_F(SceneTest, OverlaysPrintInTheirOrderAfterTheShapes) {
  AddNode(1000, 1000);
  for (const char* key : {"numbers", "data", "simple"}) bar().SetValue(key, 1);
  Redraw();
  const auto texts = scene.Texts();
  ASSERT_FALSE(texts.empty());
  // Entry 0 is the clear, so entry 1 must be the node's circle: shapes come before the texts.
  EXPECT_EQ(scene.calls[1].op, Op::Circle);
  EXPECT_EQ(texts.front(), " 1 ");  // the node number
  EXPECT_EQ(texts[1], "Used Nodes: 1/1");
  EXPECT_EQ(texts.back().substr(0, 3), " 1 ");  // the simple line starts with the world gravity
}

// A sprite is painted when the button is down and either the menu allows sprites or the timer
// runs; the button alone is not enough, and neither are the other two without it. The picture is
// centred on its node: 1000 - 300 / 2 = 850 and 1000 - 200 / 2 = 900.
TEST_F(SceneTest, SpritesArePaintedLastWhenAllowedInConstructionOrWhileRunning) {
  sprites.sizes = {{300, 200}};
  const int32_t n = AddNode(1000, 1000);
  // Sprite numbers start at 1, so this names the only entry in sizes.
  Node(n).SpriteIndex = 1;
  app.ui.menu.mnuDisplayTitle.Checked = true;
  struct Case {
    bool button, allowed, running, painted;
  } cases[] = {{true, true, false, true}, {true, false, true, true}, {true, false, false, false},
               {false, true, true, false}};
  for (const Case& c : cases) {
    bar().SetValue("sprite", c.button);
    app.ui.menu.mnuAllowSprites.Checked = c.allowed;
    app.ui.Timer1.Enabled = c.running;
    Redraw();
    if (c.painted)
      EXPECT_EQ(scene.calls.back(), PictureCall(1, 850, 900));
    else
      EXPECT_THAT(scene.Of(Op::Picture), IsEmpty());
  }
}

// The grid shows when the timer is stopped, or when it runs and the menu allows it. The area is
// shrunk to 250 by 250 so that the grid comes to a single point, and without nodes that point is
// the only circle there can be.
TEST_F(SceneTest, GridDuringAnimationOnlyWhenAllowed) {
  app.ui.picS.Width = 250;
  app.ui.picS.Height = 250;
  bar().SetValue("grid", 1);
  struct Case {
    bool running, allowed, grid;
  } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    app.ui.Timer1.Enabled = c.running;
    app.ui.menu.mnuAllowGrid.Checked = c.allowed;
    Redraw();
    EXPECT_EQ(scene.Of(Op::Circle).size(), c.grid ? 1u : 0u);
  }
}

// The curve is redrawn along with the scene only when the time is exactly 0 and the manager is
// shown; at 0.5 it is left alone.
TEST_F(SceneTest, PhaseManagerIsRedrawnWithPhaseZeroOnlyAtTimeZeroWhenShown) {
  struct Case {
    float time;
    bool shown, drawn;
  } cases[] = {{0, true, true}, {0.5f, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    // Redraw empties only the scene record, so calls from the case before would otherwise be
    // counted here.
    phase.calls.clear();
    app.run.AnimationTime = c.time;
    app.ui.menu.mnuDisplayAngleManager.Checked = c.shown;
    Redraw();
    EXPECT_EQ(phase.calls.empty(), !c.drawn);
    if (c.drawn) {
      EXPECT_EQ(phase.Of(Op::Point).front().y1, (app.ui.picPhase.Height - 60) / 2);  // sin(0 + 0)
    }
  }
}

// The four cases cover each combination of node and link selection, which shows that the two
// groups of buttons follow their own index independently. The sprite list goes with the node
// buttons.
TEST_F(SceneTest, SettingsButtonsFollowTheSelectionAndTheTimePanelIsWritten) {
  const char* linkKeys[] = {"animator", "k", "angle", "force", "barrier"};
  const char* nodeKeys[] = {"locked", "shooter", "color", "mass", "gforce", "vxo", "vyo", "direction", "velocity",
                            "rotate"};
  const int32_t a = AddNode(0, 0), b = AddNode(10, 10);
  const int32_t l = AddLink(a, b);
  struct Case {
    int32_t iSel, iSelLink;
  } cases[] = {{-1, -1}, {a, -1}, {-1, l}, {b, l}};
  for (const Case& c : cases) {
    app.sel.iSel = c.iSel;
    app.sel.iSelLink = c.iSelLink;
    Redraw();
    for (const char* key : linkKeys) EXPECT_EQ(app.ui.Toolbar2.Find(key)->Enabled, c.iSelLink != -1) << key;
    for (const char* key : nodeKeys) EXPECT_EQ(app.ui.Toolbar2.Find(key)->Enabled, c.iSel != -1) << key;
    EXPECT_EQ(app.ui.lstSprites.Enabled, c.iSel != -1);
  }
  // The settings toolbar's "rotate" is a node button; the command toolbar's is untouched.
  EXPECT_TRUE(app.ui.Toolbar1.Find("rotate")->Enabled);

  // The time has three decimals and uses the app's decimal separator: -0.25 with a comma becomes
  // "-0,250".
  app.run.AnimationTime = 1.5f;
  Redraw();
  EXPECT_EQ(app.ui.StatusBar1.Panel(4), "Time:  1.500");
  app.run.AnimationTime = -0.25f;
  app.DecimalSeparator = ',';
  Redraw();
  EXPECT_EQ(app.ui.StatusBar1.Panel(4), "Time:  -0,250");
}

// Indexes are checked against the tables before use, so a stale one draws nothing and does not
// stop the rest of the scene. The one complete link accounts for both lines: its plain pass, then
// its animator highlight. Res1 stays at 77 although the node has links, because only 0 starts a
// search for a trigger.
TEST_F(SceneTest, IndexesThatNameNoSlotAreSkipped) {
  const int32_t a = AddNode(100, 100), b = AddNode(200, 200);
  AddLink(a, 99);              // a link end beyond the table
  AddLink(-1, b);              // a link end left at -1
  const int32_t good = AddLink(a, b);
  Node(b).Locked = true;
  Node(b).Res1 = 77;           // a stale trigger
  app.sel = {99, 42, 1000, -7, 55, 66};
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  for (const char* key : {"numbers", "data", "simple", "activeline"}) bar().SetValue(key, 1);
  Link(good).Animator = true;
  Redraw(50, 50);
  EXPECT_THAT(scene.Of(Op::Line), ElementsAre(LineCall(100, 100, 200, 200, kLinkColor),
                                              LineCall(100, 100, 200, 200, colors::Blue, 2)));
  // The two nodes, the square of the shooter without a barrel, nothing else.
  EXPECT_EQ(scene.Of(Op::Circle).size(), 1u);
  EXPECT_EQ(scene.Of(Op::Rectangle).size(), 1u);
  EXPECT_EQ(Node(b).Res1, 77);
}

// The model and panel updates belong to the redraw itself and must not depend on there being
// something to draw on.
TEST(DefaultRedrawTest, WritesTheModelAndPanelsEvenWithoutACanvas) {
  Kelvane app;
  // A fresh model already holds a slot 0, so the first node pushed gets index 1, which the link
  // ends below rely on.
  app.model.Nodes.push_back(NewNode(app, 1000, 1000));
  app.model.Nodes.push_back(NewNode(app, 2000, 1000));
  app.model.Nodes[1].Locked = true;
  app.model.Nodes[1].Res1 = 0;
  LinkRecord l;
  l.Used = true;
  l.N1 = 1;
  l.N2 = 2;
  app.model.Links.push_back(l);
  // With a node selected and no link, the node button "mass" must come on and the link button "k"
  // must stay off.
  app.sel.iSel = 2;
  app.DisplayScene(-1, -1);
  EXPECT_EQ(app.model.Nodes[1].Res1, 2);
  EXPECT_TRUE(app.model.Nodes[2].Locked);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "180.0");
  EXPECT_EQ(app.ui.StatusBar1.Panel(4), "Time:  0.000");
  EXPECT_TRUE(app.ui.Toolbar2.Find("mass")->Enabled);
  EXPECT_FALSE(app.ui.Toolbar2.Find("k")->Enabled);
}

}  // namespace
}  // namespace kelvane
