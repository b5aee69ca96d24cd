#include "editing/duplicates.h"

#include <gmock/gmock.h>

#include "commands/command_toolbar.h"
#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class Duplicates : public EditingTest {};

TEST_F(Duplicates, DuplicateNodeCopiesTheWholeRecordOneGridStepAway) {
  const int32_t s = AddNode(1000, 1001);
  AddNode(1250, 1250);  // where the copy lands: copies are never joined or snapped
  AddLink(1, 2);
  NodeRef n = Node(s);
  n.Locked = true;
  n.Res1 = 2;  // a shooter triggered by node 2
  n.Mass = 3;
  n.Vx = 1.5f;
  n.Fy = -2;
  n.Sprite = "ball.bmp";
  n.SpriteIndex = 4;
  n.Res3 = true;
  n.Res8 = "carried";
  app.world.GridSize = 250.5f;  // 1250.5 and 1251.5 go to the even neighbour
  SetButton("snap", true);
  app.sel.iSel = s;
  app.sel.iSelLink = 1;
  app.sel.iPhaseLink = 1;
  mnuDuplicateNode_Click(app);

  ASSERT_EQ(UBound(app.model.Nodes), 3);
  NodeRecord expected = Node(s);
  expected.X = 1250;
  expected.Y = 1252;
  EXPECT_EQ(Node(3), expected);
  EXPECT_EQ(UBound(app.model.Links), 1);
  EXPECT_EQ(app.sel.iSel, 3);
  EXPECT_EQ(app.sel.iOverNode, 3);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(app.sel.iPhaseLink, 1);
  EXPECT_EQ(Panel(5), "Duplicate node created!");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
}

TEST_F(Duplicates, DuplicateObjectJoinsTheCopiesAtGrid50) {
  // Grid 50 lies inside the pick radius 90: a hit test at a shifted end
  // would find the original node, so the copies must be joined by source.
  app.world.GridSize = 50;
  AddNode(1000, 1000);         // 1
  AddNode(1100, 1000);         // 2
  AddNode(6000, 3000);         // 3: not in the object
  AddNode(1050, 1100);         // 4
  AddNode(1200, 1200, false);  // 5: a hole
  AddLink(1, 2);               // 1
  AddLink(2, 4);               // 2
  AddLink(4, 1);               // 3
  AddLink(2, 2);               // 4: to itself
  AddLink(1, 4, false);        // 5: deleted
  AddLink(3, 3);               // 6: elsewhere
  AddLink(4, 5);               // 7: to the hole, whose node is not copied
  Link(2).Animator = true;
  Link(2).Angle = 45;
  Link(2).RestLength = 123;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 3;
  app.sel.iSel = 2;
  // Through the command toolbar's button, which calls the menu command.
  Toolbar1_ButtonClick(app, "duplicate");

  ASSERT_EQ(UBound(app.model.Nodes), 8);
  const int32_t sources[3] = {1, 2, 4};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    NodeRecord expected = Node(sources[c]);
    expected.X += 50;
    expected.Y += 50;
    EXPECT_EQ(Node(6 + c), expected);
    EXPECT_TRUE(Node(6 + c).Res3);
    EXPECT_TRUE(Node(sources[c]).Res3);
  }
  EXPECT_FALSE(Node(3).Res3);
  ASSERT_EQ(UBound(app.model.Links), 11);
  const int32_t ends[4][2] = {{6, 7}, {7, 8}, {8, 6}, {7, 7}};
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    LinkRecord expected = Link(1 + c);
    expected.N1 = ends[c][0];
    expected.N2 = ends[c][1];
    EXPECT_EQ(Link(8 + c), expected);
    EXPECT_TRUE(Link(8 + c).Res3);
  }
  EXPECT_TRUE(Link(9).Animator);
  EXPECT_EQ(Link(9).RestLength, 123.0f);
  EXPECT_EQ(app.sel.iSel, 8);
  EXPECT_EQ(app.sel.iOverNode, 8);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(Panel(5), "Duplicate object created!");
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(3)", "DisplayScene(-1,-1)"));
}

TEST_F(Duplicates, ALoneNodesObjectIsThatNode) {
  AddNode(1000, 1000);
  AddNode(3000, 1000);
  AddLink(1, 2);
  const int32_t lone = AddNode(5000, 2000);
  app.sel.iSel = lone;
  mnuDuplicateObject_Click(app);
  ASSERT_EQ(UBound(app.model.Nodes), 4);
  EXPECT_EQ(Node(4).X, 5250);
  EXPECT_EQ(Node(4).Y, 2250);
  EXPECT_TRUE(Node(lone).Res3);
  EXPECT_TRUE(Node(4).Res3);
  EXPECT_FALSE(Node(1).Res3);
  EXPECT_EQ(UBound(app.model.Links), 1);
  EXPECT_EQ(app.sel.iSel, 4);
}

}  // namespace
}  // namespace kelvane::testing
