#include "editing/midpoint_node.h"

#include <gmock/gmock.h>

#include "app/new_items.h"
#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class MidpointNode : public EditingTest {};

TEST_F(MidpointNode, SplitsTheLinkIntoTwoHalvesAtANewNode) {
  // Far out, where the sum of two x values passes 32 bits and the midpoint
  // is stored through a single: (2147483000 + 2147483600) / 2 = 2147483300,
  // whose nearest single is 2147483264. The y values halve to a tie, 1500.5,
  // which goes to the even 1500.
  const int32_t a = AddNode(2147483000, 1000);
  const int32_t b = AddNode(2147483600, 2001);
  AddLink(1, 2);  // another link before the split one
  const int32_t old = AddLink(a, b);
  Link(old).RestLength = 7;
  Link(old).CurrentLength = 9;
  Link(old).Animator = true;
  Link(old).Barrier = true;
  Link(old).k = 1;
  app.world.DefaultLinkK = 6;
  app.world.DefaultLinkForce = 0.4f;
  app.world.NodeColor = 0xabcdef;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.sel.iSel = a;
  app.sel.iSelLink = old;
  app.sel.iOverLink = old;
  app.sel.iPhaseLink = 1;
  mnuCreateNodeAtMidpoint_Click(app);

  ASSERT_EQ(UBound(app.model.Nodes), 3);
  EXPECT_EQ(Node(3), NewNode(app, 2147483264, 1500));
  ASSERT_EQ(UBound(app.model.Links), 4);
  LinkRecord half;
  half.Used = true;
  half.N2 = 3;
  half.RestLength = 3.5f;
  half.CurrentLength = 4.5f;
  half.k = 6;
  half.Force = 0.4f;
  half.N1 = b;
  EXPECT_EQ(Link(3), half);
  half.N1 = a;
  EXPECT_EQ(Link(4), half);
  EXPECT_FALSE(Link(old).Used);
  EXPECT_TRUE(Link(old).Animator);
  EXPECT_TRUE(Link(old).Barrier);
  EXPECT_EQ(Link(old).RestLength, 7.0f);

  EXPECT_EQ(app.sel.iSel, 3);
  EXPECT_EQ(app.sel.iOverNode, 3);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(app.sel.iOverLink, -1);
  EXPECT_EQ(app.sel.iPhaseLink, 1);
  EXPECT_EQ(Panel(5), "Node added to center of selected link!");
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0)", "DisplayScene(-1,-1)"));
  EXPECT_EQ(dialogs.beeps, 0);

  // With "snap" down the midpoint is snapped (grid 250); a link from a node
  // to itself puts it on that node.
  SetButton("snap", true);
  const int32_t c = AddNode(1130, 1130);
  app.sel.iSelLink = AddLink(c, c);
  mnuCreateNodeAtMidpoint_Click(app);
  EXPECT_EQ(Node(5).X, 1250);
  EXPECT_EQ(Node(5).Y, 1250);
}

}  // namespace
}  // namespace kelvane::testing
