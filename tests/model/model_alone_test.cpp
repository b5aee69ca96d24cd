// The model's own operations, worked on a model, its selection, run state
// and world values without the application object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fakes/fake_random.h"
#include "model/compaction.h"
#include "model/fireworks.h"
#include "model/selection.h"
#include "model/shooter.h"
#include "model/tables.h"

namespace kelvane {
namespace {

// Keeps the tables, selection, run state and world as separate objects, so that each test passes
// an operation exactly the state it works on.
class ModelAlone : public ::testing::Test {
 protected:
  // Returns the slot of the new node. The first call gives 1, because a fresh table already
  // contains slot 0.
  int32_t Add(int32_t x, int32_t y) {
    m.Nodes.push_back(NewNode(NodeColouring{nullptr, 0x00AA00}, x, y));
    return UBound(m.Nodes);
  }

  Model m;
  Selection sel;
  RunState run;
  World world;
  testing::FakeRandom random{{0.5}};
};

TEST_F(ModelAlone, ANewNodeTakesItsColourFromTheColouring) {
  struct Case {
    const char* name;
    bool random;
    int32_t color;
  };
  // A draw of 0.5 gives 128 in every channel.
  const Case cases[] = {{"the node colour", false, 0x00AA00}, {"a random colour", true, 128 + 256 * 128 + 65536 * 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null random source selects the fixed colour; when a source is given, the fixed colour has
    // no effect.
    const NodeRecord n = NewNode(NodeColouring{c.random ? &random : nullptr, 0x00AA00}, 7, -3);
    EXPECT_TRUE(n.Used);
    EXPECT_EQ(n.X, 7);
    EXPECT_EQ(n.Y, -3);
    EXPECT_EQ(n.Mass, 1.0f);
    EXPECT_EQ(n.Res1, -1);
    EXPECT_EQ(n.Sprite, "<none>");
    EXPECT_EQ(n.color, c.color);
  }
  EXPECT_EQ(random.reseeds, 1);  // only the random colour drew
}

TEST_F(ModelAlone, ClearingEmptiesTheTablesAndTheSelection) {
  Add(1, 1);
  sel = {1, 0, 1, 0, 3, 4};
  ClearModel(m, sel);
  // An upper bound of 0 means that slot 0 is still there, so the next node added lands in slot 1
  // again.
  EXPECT_EQ(UBound(m.Nodes), 0);
  EXPECT_EQ(UBound(m.Links), 0);
  EXPECT_EQ(sel.iSel, -1);
  EXPECT_EQ(sel.iSelLink, -1);
  // Clearing resets the selected node and link but leaves the phase link at its old index.
  EXPECT_EQ(sel.iPhaseLink, 3);
}

TEST_F(ModelAlone, TheShooterFiresOnlyWhileRunningAndTheLastShooterTakesOver) {
  const int32_t s = Add(1000, 1000);
  m.Nodes[s].Res1 = 0;  // a shooter without a known trigger
  const int32_t other = Add(0, 0);
  run.LastShooter = s;
  sel.iSel = other;
  EXPECT_FALSE(FireShooter(m, sel.iSel, run, false, world, NodeColouring{}));
  EXPECT_EQ(sel.iSel, s);  // taken over although nothing was fired
  EXPECT_EQ(UBound(m.Nodes), other);
  ASSERT_TRUE(FireShooter(m, sel.iSel, run, true, world, NodeColouring{}));
  ASSERT_EQ(UBound(m.Nodes), other + 1);
  EXPECT_EQ(m.Nodes.back().X, 1000);
  // The two components make a speed of about 8000, directed up and to the right because y grows
  // downwards.
  EXPECT_EQ(m.Nodes.back().Vx, 5673.224609375f);
  EXPECT_EQ(m.Nodes.back().Vy, -5640.43603515625f);
  EXPECT_EQ(sel.iSel, s);
}

TEST_F(ModelAlone, AFireworksTickCountsAndMakesItsBursts) {
  // W 9000, H 6000, draws of 0.5: cy = floor(1201 * 0.5 + 1200), cx likewise.
  const BurstCentre c = FireworksCentre(random, 9000, 6000);
  // This is 4500.5 cut to 4500, the X at which the burst nodes are expected below.
  EXPECT_EQ(c.x, std::floor(1801 * 0.5 + 3600));
  EXPECT_EQ(c.y, std::floor(1201 * 0.5 + 1200));
  int32_t tick = 0;
  const Burst first = FireworksTick(m, tick, random, NodeColouring{}, c);  // odd: a point burst
  EXPECT_EQ(tick, 1);
  EXPECT_EQ(first.n, 35);  // floor(51 * 0.5 + 10)
  EXPECT_EQ(first.R, 0);
  ASSERT_EQ(UBound(m.Nodes), 35);
  EXPECT_EQ(m.Nodes[1].X, 4500);
  EXPECT_EQ(m.Nodes[1].Y, 1800);
  // The caller owns the count, which goes in by reference and becomes 2 here. That is neither odd
  // nor a multiple of five, so the returned burst is empty and the table keeps its size.
  const Burst second = FireworksTick(m, tick, random, NodeColouring{}, c);  // nothing
  EXPECT_EQ(second.n, 0);
  EXPECT_EQ(UBound(m.Nodes), 35);
}

TEST_F(ModelAlone, CompactionReportsTheOldBoundsAndNoCountError) {
  for (int32_t i = 0; i < 5; ++i) Add(i, i);
  m.Nodes[2].Used = false;
  LinkRecord l;
  l.Used = true;
  l.N1 = 1;
  l.N2 = 3;
  // The table stores the values l has at this moment, so clearing Used afterwards affects just the
  // two links pushed later.
  m.Links.push_back(l);
  l.Used = false;
  m.Links.push_back(l);
  m.Links.push_back(l);
  std::vector<std::string> errors;
  // Node 3 moves down into the freed slot 2, so the surviving link has to be renumbered from N2 =
  // 3 to N2 = 2. The report still gives the bounds from before the move, 5 and 3.
  const CompactionReport r = CompactModel(m, sel, run, [&](const char* e) { errors.push_back(e); });
  EXPECT_EQ(r.oldNodes, 5);
  EXPECT_EQ(r.oldLinks, 3);
  EXPECT_EQ(UBound(m.Nodes), 4);
  ASSERT_EQ(UBound(m.Links), 1);
  EXPECT_EQ(m.Links[1].N2, 2);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace kelvane
