#include "model/boundaries.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>

#include "app/kelvane.h"
#include "editing/road_barrier.h"
#include "fakes/fake_random.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"
#include "app/physics_step.h"
#include "model/selection.h"
#include "numbers/rounding.h"

namespace kelvane {
namespace {

using testing::AddLink;
using testing::AddNode;

class Boundaries : public ::testing::Test {
 protected:
  Boundaries() {
    testing::QuietWorld(app);
    app.redraw = &redraw;
    app.ui.picS.Width = 12000;
    app.ui.picS.Height = 9000;
    app.world.Bounce = 0.5f;
    app.world.Friction = 0.2f;
  }
  Kelvane app;
  testing::RecordingRedraw redraw;
};

TEST_F(Boundaries, FloorPutsTheNodeBackWithBounceAndFriction) {
  int32_t n = AddNode(app, 5000, 8900);
  app.model.Nodes[n].Vx = 100;
  app.model.Nodes[n].Vy = 1000;
  CalculatePositions(app);
  ConstNodeRef node = app.model.Nodes[n];
  EXPECT_EQ(node.Y, 8895);
  EXPECT_EQ(node.Vy, -500);
  EXPECT_EQ(node.Vx, 80);
  EXPECT_TRUE(node.Used);
}

TEST_F(Boundaries, FireworksTakeEveryNodeThatReachesTheFloorUnlessPersistent) {
  int32_t n = AddNode(app, 5000, 8950);
  app.sel.iSel = n;
  app.ui.timerFireWorks.Enabled = true;
  app.ui.menu.mnuPersistentFireworks.Checked = true;
  CalculatePositions(app);
  EXPECT_TRUE(app.model.Nodes[n].Used);
  app.model.Nodes[n].Y = 8950;
  app.ui.menu.mnuPersistentFireworks.Checked = false;
  CalculatePositions(app);
  EXPECT_FALSE(app.model.Nodes[n].Used);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(UBound(app.model.Nodes), n);  // the slot stays as a hole
}

TEST_F(Boundaries, CeilingOnlyWhenChecked) {
  int32_t n = AddNode(app, 5000, 30);
  app.model.Nodes[n].Vy = -1000;
  CalculatePositions(app);
  EXPECT_LT(app.model.Nodes[n].Y, 30);
  app.ui.menu.mnuCeiling.Checked = true;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[n].Y, 60);
  EXPECT_EQ(app.model.Nodes[n].Vy, 500);
}

TEST_F(Boundaries, WithoutWallsNodesLeaveSidewaysAndTheClockKeepsItsWay) {
  int32_t n = AddNode(app, 20, 5000);
  app.model.Nodes[n].Vx = -5000;
  CalculatePositions(app);
  EXPECT_LT(app.model.Nodes[n].X, 0);
  EXPECT_EQ(app.run.TimeDirection, 1);
}

TEST_F(Boundaries, WallTurnsBackOnlyTheObjectsNodesAtThatWall) {
  app.ui.menu.mnuWalls.Checked = true;
  app.ui.menu.mnuReverseModel.Checked = false;
  int32_t a = AddNode(app, 50, 5000), b = AddNode(app, 500, 5000), c = AddNode(app, 40, 6000);
  int32_t loose = AddNode(app, 55, 3000);
  AddLink(app, a, b, 450, 0);
  AddLink(app, b, c, 0, 0);
  for (int32_t n : {a, b, c, loose}) {
    app.model.Nodes[n].Vx = -100;
    app.model.Nodes[n].Rotate = 1e-30f;  // too weak to move anything; its sign shows the turn
  }
  app.model.Nodes[b].Vy = 50;
  CalculatePositions(app);
  // a touches and turns back its object's nodes at the wall, c included;
  // b stands away from the wall; the loose node has its own contact.
  EXPECT_EQ(app.model.Nodes[a].X, 60);
  EXPECT_EQ(app.model.Nodes[c].X, 60 + ToLong(0.02 * 100));  // turned by a, then moved in its turn
  EXPECT_EQ(app.model.Nodes[b].Vx, -100);
  EXPECT_EQ(app.model.Nodes[b].Rotate, 1e-30f);
  EXPECT_EQ(app.model.Nodes[a].Rotate, -1e-30f);
  EXPECT_EQ(app.model.Nodes[loose].Vx, 100);
  EXPECT_EQ(app.run.TimeDirection, -1);  // once per step however many contacts
  // The marks are those of the last contact: the loose node alone.
  EXPECT_TRUE(app.model.Nodes[loose].Res3);
  EXPECT_FALSE(app.model.Nodes[a].Res3);
  EXPECT_FALSE(app.model.Links[1].Res3);
}

TEST_F(Boundaries, ReverseModelTurnsEveryUsedNode) {
  app.ui.menu.mnuWalls.Checked = true;
  app.ui.menu.mnuReverseModel.Checked = true;
  int32_t touching = AddNode(app, 11960, 5000), locked = AddNode(app, 3000, 3000), far = AddNode(app, 6000, 2000);
  app.model.Nodes[touching].Vx = 100;
  app.model.Nodes[locked].Locked = true;
  app.model.Nodes[locked].Vx = 7;
  app.model.Nodes[locked].Rotate = 2;
  app.model.Nodes[far].Vx = 30;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[touching].X, 11895);
  EXPECT_EQ(app.model.Nodes[touching].Vx, -100);
  EXPECT_EQ(app.model.Nodes[locked].Vx, -7);
  EXPECT_EQ(app.model.Nodes[locked].Rotate, -2);
  EXPECT_EQ(app.model.Nodes[far].Vx, -30);
  EXPECT_EQ(app.run.TimeDirection, -1);
}

TEST_F(Boundaries, ANodePutOffTheRightWallIsNotTurnedBackAgainInTheSameStep) {
  // With a width that is not a whole number of twips the wall line (11895)
  // lies just inside the contact line (11895.4).
  app.ui.picS.Width = 12000.4f;
  app.ui.menu.mnuWalls.Checked = true;
  app.ui.menu.mnuReverseModel.Checked = false;
  const int32_t a = AddNode(app, 11000, 5000), b = AddNode(app, 11000, 6000), c = AddNode(app, 11950, 7000);
  AddLink(app, a, c, 0, 0);
  AddLink(app, b, c, 0, 0);
  app.model.Nodes[a].Vx = app.model.Nodes[b].Vx = 50000;  // both reach the wall in their turn
  app.model.Nodes[c].Vx = 100;
  app.model.Nodes[c].Vy = 50;
  CalculatePositions(app);
  // a's contact turns c back once; b's contact finds c off the wall.
  EXPECT_EQ(app.model.Nodes[c].Vx, -100);
  EXPECT_EQ(app.model.Nodes[c].Vy, 40);
  EXPECT_EQ(app.model.Nodes[c].X, 11893);
  EXPECT_EQ(app.model.Nodes[b].X, 11895);
  EXPECT_EQ(app.model.Nodes[b].Vx, -50000);
}

// The wall rule as defined: mark the object, then look at every node.
void ReferenceContact(Model& m, const BoundaryRules& r, int32_t i, bool left) {
  int32_t start = i;
  MarkConnectedNodes(m, start, -1);
  const int32_t line = left ? r.radius : ToLong(r.rightLine);
  for (NodeRef n : m.Nodes) {
    bool at = left ? n.X <= r.radius : n.X >= r.rightLine;
    if (!n.Used || !n.Res3 || !at) continue;
    n.X = line;
    n.Vx = -n.Vx;
    n.Vy = sng((1.0 - r.friction) * n.Vy);
    n.Rotate = -n.Rotate;
  }
}

TEST_F(Boundaries, WallBookkeepingAgreesWithMarkingEveryObject) {
  std::mt19937 rng(11);
  app.ui.menu.mnuWalls.Checked = true;
  app.ui.menu.mnuReverseModel.Checked = false;
  // Near a wall, often, or anywhere.
  auto place = [&rng]() {
    switch (rng() % 4) {
      case 0: return static_cast<int32_t>(rng() % 100);
      case 1: return static_cast<int32_t>(11850 + rng() % 150);
      default: return static_cast<int32_t>(rng() % 12000);
    }
  };
  for (int round = 0; round < 300; ++round) {
    // A width that is not a whole number puts the right wall line off the contact line.
    app.ui.picS.Width = std::array<float, 3>{12000, 12000.4f, 12000.6f}[round % 3];
    const BoundaryRules rules = ReadBoundaryRules(app);
    Model fast;
    const int nodes = 2 + rng() % 30;
    for (int i = 0; i < nodes; ++i) {
      NodeRecord n;
      n.Used = rng() % 6 != 0;
      n.X = place();
      n.Vx = static_cast<float>(rng() % 200) - 100;
      n.Vy = static_cast<float>(rng() % 200);
      n.Res3 = rng() % 2;
      fast.Nodes.push_back(n);
    }
    for (int j = 0, links = rng() % 30; j < links; ++j) {
      LinkRecord l;
      l.Used = rng() % 5 != 0;
      l.N1 = 1 + rng() % nodes;
      l.N2 = 1 + rng() % nodes;
      fast.Links.push_back(l);
    }
    Model reference = fast;
    WallContacts walls;
    // Each node in turn moves somewhere (often onto a wall) and meets the walls.
    for (int32_t i = 1; i <= nodes; ++i) {
      if (!fast.Nodes[i].Used) continue;
      const int32_t x = place();
      if (rng() % 7 == 0) fast.Nodes[i].Used = reference.Nodes[i].Used = false;  // taken by the floor
      fast.Nodes[i].X = reference.Nodes[i].X = x;
      bool left = x <= rules.radius, right = !left && x >= rules.rightLine;
      if (left || right) {
        walls.Contact(fast, rules, i, left);
        ReferenceContact(reference, rules, i, left);
      }
      walls.NodeMoved(fast, rules, i);
    }
    walls.FinishMarks(fast);
    bool anyContact = walls.touched;
    if (!anyContact) continue;  // without a contact nothing was marked
    ASSERT_EQ(fast.Nodes, reference.Nodes) << "round " << round;
    ASSERT_EQ(fast.Links, reference.Links) << "round " << round;
  }
}

class Barriers : public Boundaries {
 protected:
  Barriers() {
    app.ui.menu.mnuIgnoreBarriers.Checked = false;
    app.world.Bounce = 1;
  }
  int32_t AddBarrier(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t a = AddNode(app, x1, y1), b = AddNode(app, x2, y2);
    app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
    int32_t l = AddLink(app, a, b, 0, 0);
    app.model.Links[l].Barrier = true;
    const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
    app.model.Links[l].CurrentLength = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return l;
  }
  float Test(int32_t& x, int32_t& y, float& vx, float& vy) {
    float tt = 0.02f;
    BarrierTest(app, x, y, vx, vy, tt);
    return tt;
  }
};

TEST_F(Barriers, HorizontalBarrierPushesOutAlongTheMotion) {
  AddBarrier(1000, 5000, 3000, 5000);
  int32_t x = 2000, y = 4950;
  float vx = 10, vy = 40;
  Test(x, y, vx, vy);
  EXPECT_EQ(y, 4940);
  EXPECT_EQ(vy, -40);
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "50");
  x = 2000, y = 5030, vy = -40;
  Test(x, y, vx, vy);
  EXPECT_EQ(y, 5060);  // moving up: put below the barrier
  // Exactly above an end the projection is 0: not touched.
  x = 1000, y = 4950, vy = 40;
  Test(x, y, vx, vy);
  EXPECT_EQ(y, 4950);
  EXPECT_EQ(vy, 40);
}

TEST_F(Barriers, VerticalObliqueShortAndNoBarriers) {
  {
    int32_t x = 1, y = 1;
    float vx = 1, vy = 1;
    app.ui.StatusBar1.Panel(5) = "before";
    Test(x, y, vx, vy);
    EXPECT_EQ(app.ui.StatusBar1.Panel(5), "0");  // no barrier at all
  }
  int32_t shortOne = AddBarrier(500, 500, 500, 500);
  app.model.Links[shortOne].CurrentLength = 0.5f;
  AddBarrier(4000, 1000, 4000, 3000);
  int32_t x = 4030, y = 2000;
  float vx = -20, vy = 5;
  app.ui.StatusBar1.Panel(5) = "before";
  Test(x, y, vx, vy);
  EXPECT_EQ(x, 4030);  // the short barrier stops the test before the others
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "before");
  app.model.Links[shortOne].Barrier = false;
  Test(x, y, vx, vy);
  EXPECT_EQ(x, 4060);
  EXPECT_EQ(vx, 20);
  AddBarrier(6000, 1000, 8000, 3000);  // oblique
  x = 7000, y = 2010, vx = 3, vy = 4;
  Test(x, y, vx, vy);
  EXPECT_EQ(x, 7000);
  EXPECT_EQ(y, 2010);
  EXPECT_EQ(vx, 3);
}

TEST_F(Barriers, EndsAtTheEdgesOfTheRangeDoNotOverflow) {
  // Projections of nodes along barriers 2^32 twips long, worked out by hand
  // with exact integers; the products of the differences pass 2^63.
  constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  struct Case {
    bool vertical;
    int32_t along, across;  // the node's position along and across the barrier
    int32_t pushed;         // where it is put across
    const char* distance;
  } cases[] = {
      {true, hi - 1000, 30, 60, "37.80212"},
      {false, hi - 1000, 30, 60, "37.80212"},
      {true, lo + 5000, -40, 60, "40.79216"},
      {true, 0, 30, 60, "30.00417"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    app.model = Model{};
    if (c.vertical)
      AddBarrier(0, lo, 0, hi);
    else
      AddBarrier(lo, 0, hi, 0);
    int32_t along = c.along, across = c.across;
    float v = -10, w = 3;  // across and along: moving towards the smaller side
    if (c.vertical)
      Test(across, along, v, w);
    else
      Test(along, across, w, v);
    EXPECT_EQ(across, c.pushed);
    EXPECT_EQ(along, c.along);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(app.ui.StatusBar1.Panel(5), c.distance);
  }
}

// The node radius comes from a typed answer or the settings store and may be
// anything; a radius below 0 pushes nothing.
constexpr int32_t kAnyRadius[] = {std::numeric_limits<int32_t>::min(), -60, -3, -2, -1, 0, 1, 60,
                                  std::numeric_limits<int32_t>::max()};

TEST_F(Barriers, EveryRadiusStepsOverALockedRoad) {
  for (int32_t radius : kAnyRadius) {
    SCOPED_TRACE(radius);
    app.model = Model{};
    testing::FakeRandom random;  // a flat road at 9000 - 0.5 * 2700 = 7650
    app.platform.random = &random;
    mnuCreateRoad_Click(app);
    std::vector<int32_t> resting;  // 30 twips above the middle of each piece of road
    for (int32_t x = 600; x < 12000; x += 1200) resting.push_back(AddNode(app, x, 7620));
    app.world.NodeRadius = radius;
    for (int step = 0; step < 3; ++step) CalculatePositions(app);
    for (int32_t i : resting) {
      const int32_t y = app.model.Nodes[i].Y;
      if (radius < 30) {
        EXPECT_EQ(y, 7620) << i;
      } else if (radius == 60) {
        EXPECT_EQ(y, 7710) << i;  // not moving: put below the barrier
      }
    }
  }
}

TEST_F(Barriers, TheStepReportsTheLastFreeNodesDistance) {
  AddBarrier(1000, 5000, 3000, 5000);
  AddNode(app, 2000, 4900);
  AddNode(app, 1500, 4970);
  CalculatePositions(app);
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "30");
  app.ui.menu.mnuIgnoreBarriers.Checked = true;
  app.ui.StatusBar1.Panel(5) = "kept";
  CalculatePositions(app);
  EXPECT_EQ(app.ui.StatusBar1.Panel(5), "kept");
}

}  // namespace
}  // namespace kelvane

namespace kelvane {
namespace {

// Passing over the barriers a node is far from must change nothing, also
// when the barrier ends moved after they were collected.
TEST(BarrierShortcut, AgreesWithTheFullTest) {
  std::mt19937 rng(5);
  for (int round = 0; round < 300 + 40 * static_cast<int>(std::size(kAnyRadius)); ++round) {
    Kelvane app;
    const int32_t radius = round < 300 ? 60 : kAnyRadius[(round - 300) / 40];
    // Every fifth round stacks fixed horizontal barriers closer than a node's
    // reach, so that a push moves the node on to the next one.
    const bool stacked = round % 5 == 0;
    for (int b = 0; b < 6; ++b) {
      int32_t x1 = rng() % 20000 - 5000, y1 = rng() % 20000 - 5000;
      if (stacked) {
        x1 = 1000 + b * 37;
        y1 = 3000 + (b % 2 == 0 ? b : 6 - b) * 70;
      }
      int32_t x2 = x1, y2 = y1;
      switch (stacked ? 0 : rng() % 3) {
        case 0: x2 += rng() % 8000 - 4000; break;  // horizontal
        case 1: y2 += rng() % 8000 - 4000; break;  // vertical
        default: x2 += rng() % 3000; y2 += rng() % 3000;  // oblique
      }
      int32_t a = testing::AddNode(app, x1, y1), c = testing::AddNode(app, x2, y2);
      app.model.Nodes[a].Locked = app.model.Nodes[c].Locked = stacked || rng() % 4 != 0;
      int32_t l = testing::AddLink(app, a, c);
      app.model.Links[l].Barrier = true;
      const double dx = x1 - x2, dy = y1 - y2;
      app.model.Links[l].CurrentLength = static_cast<float>(std::sqrt(dx * dx + dy * dy)) + 1;
    }
    const BarrierSet set = CollectBarriers(app.model, radius, 1, UBound(app.model.Links));
    const bool moved = !stacked && rng() % 3 == 0;
    if (moved) app.model.Nodes[1 + rng() % 12].X += rng() % 400 - 200;
    for (int node = 0; node < 40; ++node) {
      const BarrierSet::Barrier& near = set.barriers[rng() % set.barriers.size()];
      int32_t px = near.x1 + static_cast<int32_t>(rng() % 400) - 200, py = near.y1 + static_cast<int32_t>(rng() % 400) - 200;
      if (rng() % 2) px = (near.x1 + near.x2) / 2 + static_cast<int32_t>(rng() % 200) - 100;
      float vx = static_cast<float>(rng() % 200) - 100, vy = static_cast<float>(rng() % 200) - 100;
      int32_t fx = px, fy = py;
      float fvx = vx, fvy = vy, d1 = 0, d2 = 0;
      TestBarriers(app.model, set, radius, 0.5f, fx, fy, fvx, fvy, d1, true, moved);
      TestBarriers(app.model, set, radius, 0.5f, px, py, vx, vy, d2, false, moved);
      ASSERT_EQ(px, fx);
      ASSERT_EQ(py, fy);
      ASSERT_EQ(vx, fvx);
      ASSERT_EQ(vy, fvy);
    }
  }
}

}  // namespace
}  // namespace kelvane
