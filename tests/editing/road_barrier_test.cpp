/*
 * Checks what the road menu entry leaves in the model: a chain of eleven locked nodes, ten barrier
 * links between them and one unused link slot at the end. Scripted random draws make heights and
 * colours exact, so the expected numbers can be worked out by hand. The first test also covers
 * selection, panel text and redraw order, while the second sets two roads side by side in the
 * tables.
 */
#include "editing/road_barrier.h"

#include <gmock/gmock.h>

#include <cmath>

#include "editing/editing_fixture.h"
#include "fakes/fake_random.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class RoadBarrier : public EditingTest {};

TEST_F(RoadBarrier, ElevenLockedNodesTenBarrierLinksAndAnEmptySlot) {
  AddNode(500, 500);
  const int32_t before = AddLink(1, 1);
  // One node's draws: its height, then the three channels of its colour.
  FakeRandom random({0.25, 0.0, 0.5, 0.75});
  // The script holds one node's four draws and then starts again, so all eleven nodes get the same
  // height and colour.
  app.platform.random = &random;
  app.ui.menu.mnuUseRandom.Checked = true;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.world.DefaultLinkK = 3;
  app.sel.iSel = 1;
  app.sel.iSelLink = before;
  app.sel.iOverLink = before;
  app.run.DrawingLink = true;
  mnuCreateRoad_Click(app);

  ASSERT_EQ(UBound(app.model.Nodes), 12);
  for (int32_t k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    ConstNodeRef n = Node(2 + k);
    EXPECT_EQ(n.X, 1200 * k);  // nearest(12000 k / 10)
    EXPECT_EQ(n.Y, 3700);      // nearest(4000 - 0.25 * 4000 * 0.3)
    // A channel is 256 times its draw, with the first one in the lowest byte: 0.5 gives 128 and
    // 0.75 gives 192.
    EXPECT_EQ(n.color, 0 + 256 * 128 + 65536 * 192);
    EXPECT_TRUE(n.Locked);
    EXPECT_TRUE(n.Res3);
    EXPECT_EQ(n.Mass, 1.0f);
    EXPECT_EQ(n.Res1, -1);
  }
  EXPECT_FALSE(Node(1).Locked);
  ASSERT_EQ(UBound(app.model.Links), 12);
  for (int32_t j = 1; j <= 10; ++j) {
    SCOPED_TRACE(j);
    ConstLinkRef l = Link(1 + j);
    EXPECT_TRUE(l.Used);
    EXPECT_EQ(l.N1, 1 + j);
    EXPECT_EQ(l.N2, 2 + j);
    EXPECT_EQ(l.RestLength, 1200.0f);
    EXPECT_EQ(l.CurrentLength, 1200.0f);
    EXPECT_EQ(l.k, 3.0f);
    EXPECT_TRUE(l.Barrier);
    EXPECT_FALSE(l.Animator);
  }
  EXPECT_EQ(Link(12), LinkRecord{});
  EXPECT_FALSE(Link(before).Barrier);

  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iOverNode, -1);
  EXPECT_EQ(app.sel.iSelLink, before);
  EXPECT_EQ(app.sel.iOverLink, before);
  EXPECT_FALSE(app.run.DrawingLink);
  EXPECT_EQ(Panel(5), "Road Barrier Created");
  // The conversion redraws, then the road does.
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)", "DrawPhaseManager(0)",
                                 "DisplayScene(-1,-1)"));
}

// Here a node takes one draw, and the cycle of three runs on across both roads. Node 12, the
// second road's first, uses entry 11 % 3 = 2: 4000 - 0.999 * 1200 = 2801.2, so 2801.
TEST_F(RoadBarrier, HeightsStayInTheLowestThirdAndRoadsStayApart) {
  FakeRandom random({0.0, 0.5, 0.999});
  app.platform.random = &random;
  mnuCreateRoad_Click(app);
  mnuCreateRoad_Click(app);
  const int32_t heights[3] = {4000, 3400, 2801};
  for (int32_t i = 1; i <= 22; ++i) EXPECT_EQ(Node(i).Y, heights[(i - 1) % 3]) << i;
  // Slot 11 is the first road's empty one, so the second road's links start at 12.
  EXPECT_EQ(Link(12).N1, 12);
  EXPECT_EQ(Link(12).N2, 13);
  EXPECT_EQ(Link(12).RestLength, static_cast<float>(std::hypot(0 - 1200.0, 2801 - 4000.0)));
  EXPECT_EQ(UBound(app.model.Links), 22);
  EXPECT_FALSE(Link(11).Used);
  EXPECT_FALSE(Link(22).Used);
}

}  // namespace
}  // namespace kelvane::testing
