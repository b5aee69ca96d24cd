/*
 * Checks the timer handler that drives the fireworks: which ticks burst, where the nodes start,
 * how fast they move and what the status bar reports. The fixture gives the application a
 * recording redraw and a scripted random source, so the expected numbers follow from known draws.
 * A tick of the handler may clear or reverse the existing nodes and add new ones, and the tests
 * then read the node table, the message and the recordings.
 */
#include "app/fireworks_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/kelvane.h"
#include "fakes/fake_random.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"

namespace kelvane {
namespace {

class Fireworks : public ::testing::Test {
 protected:
  Fireworks() {
    app.redraw = &redraw;
    app.platform.random = &random;
    app.ui.picS.Width = 9000;
    app.ui.picS.Height = 6000;
    app.ui.Timer1.Enabled = true;  // the animation runs
  }
  // Highest slot index, not a count of live nodes: slot 0 holds no node, and unused slots are
  // included.
  int32_t Slots() const { return UBound(app.model.Nodes); }
  const std::string& Message() const { return app.ui.StatusBar1.Panel(5); }

  Kelvane app;
  testing::RecordingRedraw redraw;
  testing::FakeRandom random{{0.5}};
};

TEST_F(Fireworks, TicksDoNothingWhileTheAnimationIsStopped) {
  app.ui.Timer1.Enabled = false;
  app.ui.StatusBar1.Panel(5) = "before";
  timerFireWorks_Timer(app);
  EXPECT_EQ(Slots(), 0);
  EXPECT_EQ(app.run.FireworksTick, 0);
  EXPECT_TRUE(redraw.scenes.empty());
  EXPECT_EQ(Message(), "before");
  EXPECT_EQ(random.reseeds, 0);
}

TEST_F(Fireworks, TheFirstTickMakesAPointBurstAtARandomCentre) {
  timerFireWorks_Timer(app);
  // r = 0.5: centre (4500, 1800); 35 nodes.
  ASSERT_EQ(Slots(), 35);
  for (int32_t i = 1; i <= 35; ++i) {
    ConstNodeRef n = app.model.Nodes[i];
    EXPECT_EQ(n.X, 4500);
    EXPECT_EQ(n.Y, 1800);
    EXPECT_NEAR(std::hypot(n.Vx, n.Vy), 5000, 0.01);
    EXPECT_EQ(n.Mass, 1.0f);
    EXPECT_EQ(n.Res1, -1);
    EXPECT_EQ(n.Sprite, "<none>");
  }
  EXPECT_EQ(app.model.Nodes[1].Vx, 0);
  EXPECT_EQ(app.model.Nodes[1].Vy, 5000);
  EXPECT_EQ(Message(), "Node ring created (35 : 0)");
  EXPECT_EQ(redraw.scenes, (std::vector<std::pair<float, float>>{{-1, -1}}));
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_TRUE(redraw.phases.empty());
}

TEST_F(Fireworks, ARingBurstDrawsEachRadiusBeforeItsColour) {
  app.ui.menu.mnuUseRandom.Checked = true;
  app.run.FireworksTick = 9;  // tick 10: a ring and nothing else
  std::vector<double> script = {0.5, 0.5, 0.0};  // centre y, centre x, 10 nodes
  for (int j = 0; j < 10; ++j) script.insert(script.end(), {0.5, 0.25, 0.5, 0.75});  // R 1000, colour
  // Assigning into the existing object keeps the pointer in app.platform.random valid and starts
  // the reseed count from zero again.
  random = testing::FakeRandom(script);
  timerFireWorks_Timer(app);

  ASSERT_EQ(Slots(), 10);
  struct Expected {
    int j;
    int32_t x, y;
    float vx, vy;
  };
  // Node j at angle 6.283 / 10 * j from the downward axis towards +x.
  const Expected nodes[] = {
      {0, 4500, 2800, 0, 5000},
      {1, 5088, 2609, 2938.851318359375f, 4045.139404296875f},
      {5, 4500, 800, 0.4629890024662018f, -5000},
      {7, 3549, 1491, -4755.08203125f, -1545.701416015625f},
  };
  // Node 5 has a Vx of 0.463 instead of 0 because 6.283 is slightly less than a full turn: half of
  // it is 3.1415, and its sine times 5000 is not quite zero.
  for (const Expected& e : nodes) {
    SCOPED_TRACE(e.j);
    ConstNodeRef n = app.model.Nodes[1 + e.j];
    EXPECT_EQ(n.X, e.x);
    EXPECT_EQ(n.Y, e.y);
    EXPECT_EQ(n.Vx, e.vx);
    EXPECT_EQ(n.Vy, e.vy);
    EXPECT_EQ(n.color, 64 + 128 * 256 + 192 * 65536);
  }
  EXPECT_EQ(Message(), "Node ring created (10 : 1000)");
  EXPECT_EQ(random.reseeds, 11);  // the burst and each colour
}

TEST_F(Fireworks, ThePatternRepeatsEveryThirtyTicks) {
  // Small bursts also keep the table below the limit of 400 slots: 15 point bursts and 6 rings add
  // 210 nodes to the probe, so no tick clears the table.
  random = testing::FakeRandom({0.0});  // bursts of 10 nodes, radius 0
  const int32_t probe = testing::AddNode(app, 0, 0);
  app.model.Nodes[probe].Vx = 1;
  for (int tick = 1; tick <= 30; ++tick) {
    SCOPED_TRACE(tick);
    const int32_t before = Slots();
    timerFireWorks_Timer(app);
    const int bursts = (tick % 5 == 0) + (tick % 2 != 0);
    EXPECT_EQ(Slots() - before, 10 * bursts);
    // Integer division counts the reversals so far, one every third tick: ticks 3 to 5 expect -1,
    // ticks 6 to 8 expect 1 again.
    EXPECT_EQ(app.model.Nodes[probe].Vx, (tick / 3) % 2 == 0 ? 1 : -1);
    // The reversal comes first: the new nodes still move outward.
    if (bursts) {
      // The second node of the burst is tested because the first one starts straight down with a
      // Vx of 0, which has no sign to check.
      EXPECT_GT(app.model.Nodes[before + 2].Vx, 0);
    }
    EXPECT_EQ(Message(), bursts ? "Node ring created (10 : 0)" : "Node ring created (0 : 0)");
  }
  EXPECT_EQ(app.run.FireworksTick, 30);
  EXPECT_EQ(redraw.scenes.size(), 30u);
}

TEST_F(Fireworks, ATableOfMoreThan400SlotsIsClearedBeforeTheBursts) {
  app.model.Nodes.resize(401);  // slots 0 to 400, holes
  timerFireWorks_Timer(app);
  // An upper bound of exactly 400 is not yet over the limit, so the 35 new nodes are appended
  // after the holes.
  EXPECT_EQ(Slots(), 435);
  app.model.Nodes.resize(402);
  app.sel.iSel = 5;
  timerFireWorks_Timer(app);  // tick 2: no burst
  EXPECT_EQ(Slots(), 0);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 0");
  timerFireWorks_Timer(app);
  EXPECT_EQ(Slots(), 35);
  EXPECT_EQ(app.model.Nodes[1].X, 4500);
}

TEST_F(Fireworks, ThePhaseManagerIsRedrawnWhenShown) {
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 1.5f;
  timerFireWorks_Timer(app);
  EXPECT_EQ(redraw.phases, std::vector<float>{1.5f});
}

}  // namespace
}  // namespace kelvane
