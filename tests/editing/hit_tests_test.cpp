/*
 * Checks the hit tests for nodes, links and phase markers on small models. Each takes a pointer
 * position, returns whether something was hit and writes the index, or -1 on a miss, through its
 * last argument. A hit also puts a description in status panel 5, while a miss leaves the panel as
 * it was. The tested area is an open box reaching 90 twips from the node, the link's midpoint or
 * the stored marker.
 */
#include "editing/hit_tests.h"

#include <limits>

#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using HitTests = EditingTest;

TEST_F(HitTests, NodeBoxIsOpenSquareOfPickRadius) {
  AddNode(1000, 1000);
  struct Case {
    float X, Y;
    bool hit;
  } cases[] = {
      {1000, 1000, true},     {910.01f, 1000, true}, {1089.99f, 1000, true}, {1000, 910.01f, true},
      {1000, 1089.99f, true}, {910, 1000, false},    {1090, 1000, false},    {1000, 910, false},
      {1000, 1090, false},    {1089.99f, 1089.99f, true}, {1090, 1090, false},
  };
  for (const Case& c : cases) {
    // 99 is neither expected result, so the check below proves that the index is written on a miss
    // too.
    int32_t i = 99;
    EXPECT_EQ(OverNode(app, c.X, c.Y, i), c.hit) << c.X << "," << c.Y;
    EXPECT_EQ(i, c.hit ? 1 : -1);
  }
}

TEST_F(HitTests, LowestUsedIndexWins) {
  AddNode(1000, 1000, /*used=*/false);  // deleted, still where it was drawn
  // Both used nodes contain the pointer. Node 2 wins by its lower index although node 3 lies
  // exactly under it.
  AddNode(1050, 1000);
  AddNode(1000, 1000);
  int32_t i;
  ASSERT_TRUE(OverNode(app, 1000, 1000, i));
  EXPECT_EQ(i, 2);
}

TEST_F(HitTests, NodeHoverTexts) {
  const int32_t n = AddNode(500, 500);
  Node(n).Mass = 2;
  Node(n).Gravity = 0;
  int32_t i;
  Node(n).Locked = true;
  OverNode(app, 500, 500, i);
  EXPECT_EQ(Panel(5), "Node: 1   Locked    Mass: 2    Force: 0");
  Node(n).Locked = false;
  OverNode(app, 500, 500, i);
  EXPECT_EQ(Panel(5), "Node: 1   UnLocked    Mass: 2   Force: 0");
  app.DecimalSeparator = ',';
  Node(n).Mass = 2.5f;
  Node(n).Gravity = -0.125f;
  OverNode(app, 500, 500, i);
  EXPECT_EQ(Panel(5), "Node: 1   UnLocked    Mass: 2,5   Force: -0,125");
}

TEST_F(HitTests, MissLeavesPanelAlone) {
  AddNode(1000, 1000);
  AddLink(1, 1);
  Panel(5) = "before";
  int32_t i = 7;
  EXPECT_FALSE(OverNode(app, 5000, 5000, i));
  EXPECT_EQ(i, -1);
  i = 7;
  EXPECT_FALSE(OverLink(app, 5000, 5000, i));
  EXPECT_EQ(i, -1);
  i = 7;
  EXPECT_FALSE(OverPhase(app, 5000, 5000, i));
  EXPECT_EQ(i, -1);
  EXPECT_EQ(Panel(5), "before");
}

TEST_F(HitTests, LinkIsHitAtItsMidpointWhichMayLieOnAHalfTwip) {
  AddNode(1000, 2000);
  AddNode(1001, 3000);
  const int32_t l = AddLink(1, 2);  // midpoint (1000.5, 2500)
  int32_t i;
  // The open box runs from 910.5 to 1090.5. A midpoint cut down to 1000 would wrongly hit here and
  // miss at 1090.4 below.
  EXPECT_FALSE(OverLink(app, 910.5f, 2500, i));
  EXPECT_TRUE(OverLink(app, 910.6f, 2500, i));
  EXPECT_TRUE(OverLink(app, 1090.4f, 2500, i));
  EXPECT_FALSE(OverLink(app, 1090.5f, 2500, i));
  EXPECT_FALSE(OverLink(app, 1000, 2410, i));
  EXPECT_TRUE(OverLink(app, 1000, 2589, i));
  EXPECT_EQ(Panel(5), "Link: 1");
  Link(l).Animator = true;
  OverLink(app, 1000, 2500, i);
  EXPECT_EQ(Panel(5), "Link: 1  (animated)");
  Link(l).Used = false;
  EXPECT_FALSE(OverLink(app, 1000, 2500, i));
}

TEST_F(HitTests, LinkWithAnEndOutsideTheNodeTableIsNeverHit) {
  AddNode(1000, 1000);
  AddLink(1, 7);   // a damaged file: node 7 does not exist
  AddLink(-3, 1);
  AddLink(1, 1);
  int32_t i;
  // Links 1 and 2 are passed over without ending the search, which goes on to link 3.
  ASSERT_TRUE(OverLink(app, 1000, 1000, i));
  EXPECT_EQ(i, 3);
}

TEST_F(HitTests, PhaseMarkersAreTestedAtTheirStoredPositionAnimatorOrNot) {
  AddNode(0, 0);
  const int32_t plain = AddLink(1, 1);  // never an animator: marker at (0, 0)
  const int32_t animated = AddLink(1, 1);
  Link(animated).Animator = true;
  // Res1 and Res4 hold the marker's x and y. The pointer (3089, 311) is 89 away on both axes and
  // hits; x 3090 is 90 away and misses.
  Link(animated).Res1 = 3000;
  Link(animated).Res4 = 400;
  int32_t i;
  ASSERT_TRUE(OverPhase(app, 50, 50, i));
  EXPECT_EQ(i, plain);
  EXPECT_EQ(Panel(5), "Link: 1");
  ASSERT_TRUE(OverPhase(app, 3089, 311, i));
  EXPECT_EQ(i, animated);
  EXPECT_EQ(Panel(5), "Link: 2  (animated)");
  EXPECT_FALSE(OverPhase(app, 3090, 400, i));
}

TEST_F(HitTests, PositionsAtTheEndsOfTheIntegerRangeAreSafe) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
  AddNode(top, bottom);
  AddNode(bottom, top);
  AddLink(1, 2);  // the sum of its ends' coordinates leaves the 32-bit range; midpoint (-0.5, -0.5)
  int32_t i;
  // As floats these literals become 2^31 and -2^31: one above the node's x and exactly its y.
  EXPECT_TRUE(OverNode(app, 2147483600.0f, -2147483600.0f, i));
  EXPECT_EQ(i, 1);
  EXPECT_TRUE(OverLink(app, 0, 0, i));
  // Comparisons with NaN are false, so a NaN coordinate has to count as a miss.
  EXPECT_FALSE(OverNode(app, std::numeric_limits<float>::quiet_NaN(), 0, i));
}

}  // namespace
}  // namespace kelvane::testing
