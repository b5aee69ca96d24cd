/*
 * Fires cannon balls through mnuFire_Click and checks which node shoots, how fast the ball leaves
 * and what is redrawn. A test puts nodes in the model, sets the selection or run.LastShooter, and
 * then reads the ball back from the end of the node table. Selection and last shooter carry over
 * from shot to shot, so the order of calls within a test matters. Where firing is refused, the
 * node count and the recorded redraws show that nothing happened.
 */
#include "commands/fire_command.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "fakes/fake_random.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"

namespace kelvane {
namespace {

using testing::AddNode;

class Shooter : public ::testing::Test {
 protected:
  // The app keeps the addresses of the two fakes, so they have to be members that live as long as
  // the test does.
  Shooter() {
    app.redraw = &redraw;
    app.platform.random = &random;
    app.world.NodeColor = 0x00AA00;
    app.ui.Timer1.Enabled = true;  // the animation runs
  }
  // A locked shooter at (x, y) whose trigger is `trigger` (0: unknown).
  int32_t AddShooter(int32_t x, int32_t y, int32_t trigger = 0) {
    const int32_t s = AddNode(app, x, y);
    app.model.Nodes[s].Locked = true;
    app.model.Nodes[s].Res1 = trigger;
    return s;
  }
  // A shot appends its ball, so the last slot holds the newest one; call this again after each
  // shot.
  ConstNodeRef Last() const { return app.model.Nodes.back(); }

  Kelvane app;
  testing::RecordingRedraw redraw;
  testing::FakeRandom random;
};

// With a trigger the speed is ten times the offset from trigger to shooter: (1000 - 700) * 10 =
// 3000. Without one it is 8000 * cos(0.7825) across and -8000 * sin(0.7825) down, so the default
// shot goes towards smaller y.
TEST_F(Shooter, TheBallFliesAwayFromTheTriggerOrAlongTheDefaultDirection) {
  struct Case {
    const char* name;
    std::optional<int32_t> triggerX;  // the trigger sits at (triggerX, 1000); none: no trigger
    float vx, vy;
  };
  // The shooter sits at (1000, 1000); defaults 0.7825 rad and 8000.
  const Case cases[] = {
      {"no trigger", std::nullopt, 5673.224609375f, -5640.43603515625f},
      {"300 right of its trigger", 700, 3000, 0},
      {"on its trigger", 1000, 0, 0},
      // 100000 squared does not fit in 32 bits.
      {"far from its trigger", -99000, 1e6f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts over with slot 0 alone, which is no node; so t == 0 can mean "no trigger".
    app.model.Nodes.assign(1, NodeRecord{});
    int32_t t = 0;
    if (c.triggerX) t = AddNode(app, *c.triggerX, 1000);
    const int32_t s = AddShooter(1000, 1000, t);
    app.sel.iSel = s;
    mnuFire_Click(app);
    ASSERT_EQ(UBound(app.model.Nodes), s + 1);
    EXPECT_EQ(Last().Vx, c.vx);
    EXPECT_EQ(Last().Vy, c.vy);
  }
}

TEST_F(Shooter, TheBallIsANewFreeNodeAtTheShooter) {
  const int32_t t = AddNode(app, 0, 500);
  const int32_t s = AddShooter(300, 500, t);
  app.sel.iSel = s;
  // A copy, to show below that firing leaves the shooter's own record as it was.
  const NodeRecord shooter = app.model.Nodes[s];
  mnuFire_Click(app);
  NodeRecord expected = NewNode(app, 300, 500);
  expected.Vx = 3000;
  expected.Vy = -0.0f;
  EXPECT_EQ(Last(), expected);
  EXPECT_EQ(app.model.Nodes[s], shooter);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_EQ(app.run.LastShooter, s);
  EXPECT_EQ(app.sel.iSel, s);
  EXPECT_EQ(redraw.scenes, (std::vector<std::pair<float, float>>{{-1, -1}}));
  EXPECT_TRUE(redraw.phases.empty());

  // The phase drawing is asked for, at the current animation time, only while this entry is
  // checked.
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 2.5f;
  mnuFire_Click(app);
  EXPECT_EQ(redraw.phases, std::vector<float>{2.5f});
}

TEST_F(Shooter, AStoppedAnimationOnlySelectsTheLastShooter) {
  const int32_t s = AddShooter(100, 100);
  app.run.LastShooter = s;
  app.ui.Timer1.Enabled = false;
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, s);
  EXPECT_EQ(UBound(app.model.Nodes), s);
  EXPECT_TRUE(redraw.scenes.empty());
}

TEST_F(Shooter, ANodeThatIsNoShooterFallsBackToTheLastShooter) {
  const int32_t plain = AddNode(app, 0, 0);
  const int32_t s = AddShooter(100, 100);
  app.sel.iSel = plain;
  mnuFire_Click(app);  // no last shooter yet
  EXPECT_EQ(app.sel.iSel, plain);
  EXPECT_EQ(UBound(app.model.Nodes), s);
  EXPECT_TRUE(redraw.scenes.empty());

  // The plain node is still selected; with a last shooter known, the same click now selects that
  // one and fires it.
  app.run.LastShooter = s;
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, s);
  EXPECT_EQ(UBound(app.model.Nodes), s + 1);
  EXPECT_EQ(Last().X, 100);
}

TEST_F(Shooter, IndexesThatNameNoSlotAreIgnored) {
  const int32_t plain = AddNode(app, 0, 0);
  app.run.LastShooter = 50;  // left from a larger model
  app.sel.iSel = plain;
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, plain);
  app.sel.iSel = -1;
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, -1);
  app.sel.iSel = 40;
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, 40);
  EXPECT_EQ(UBound(app.model.Nodes), plain);
  EXPECT_EQ(app.run.LastShooter, 50);
  EXPECT_TRUE(redraw.scenes.empty());

  // A trigger beyond the table fires with the defaults and stays as it was.
  const int32_t s = AddShooter(100, 100, 77);
  app.sel.iSel = s;
  mnuFire_Click(app);
  EXPECT_EQ(Last().Vx, 5673.224609375f);
  EXPECT_EQ(Last().Vy, -5640.43603515625f);
  EXPECT_EQ(app.model.Nodes[s].Res1, 77);
  EXPECT_EQ(app.run.LastShooter, s);
}

// Each of the two names the other as its trigger, yet the shot is handed on without going round in
// circles. Whichever is fired, the ball leaves `high` at (500 - 100) * 10 = 4000; LastShooter
// keeps the node that was fired, and the selection moves to the one that shot.
TEST_F(Shooter, AShooterThatTriggersAnotherHandsTheShotOn) {
  const int32_t low = AddShooter(100, 0);
  const int32_t high = AddShooter(500, 0);
  app.model.Nodes[low].Res1 = high;
  app.model.Nodes[high].Res1 = low;
  for (int32_t first : {low, high}) {
    SCOPED_TRACE(first);
    app.sel.iSel = first;
    mnuFire_Click(app);
    EXPECT_EQ(app.run.LastShooter, first);
    EXPECT_EQ(app.sel.iSel, high);
    EXPECT_EQ(Last().X, 500);
    EXPECT_EQ(Last().Vx, 4000);
  }
}

TEST_F(Shooter, WithFocusTheBallIsSelectedAndTheNextShotComesFromTheLastShooter) {
  app.ui.menu.mnuCannonBallFocus.Checked = true;
  const int32_t s = AddShooter(100, 100);
  app.sel.iSel = s;
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, s + 1);
  // The selection is now the first ball, which is no shooter, so this shot falls back to
  // LastShooter.
  mnuFire_Click(app);
  EXPECT_EQ(app.sel.iSel, s + 2);
  EXPECT_EQ(Last().X, 100);
  EXPECT_EQ(app.run.LastShooter, s);
}

}  // namespace
}  // namespace kelvane
