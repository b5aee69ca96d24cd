/*
 * Plays pointer presses, moves, releases and double-clicks on the drawing area and checks how they
 * select, create, link, drag and delete. A move sets the hovered node or link, and a press then
 * acts on that hover, so tests move to an existing node before pressing on it. The selection
 * indexes and the drawing and dragging flags carry over from one event to the next. The recorded
 * calls show which redraws an event causes and in what order.
 */
#include "editing/drawing_area_mouse.h"

#include <gmock/gmock.h>

#include "model/selection.h"

#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

// The expected indexes count from 1 in a fresh model; tests that loop over cases therefore replace
// the model and clear the selection on each round.
class DrawingAreaMouse : public EditingTest {
 protected:
  // Node A at (1000, 1000), hovered by a move, as a user's pointer finds it.
  int32_t HoveredNode() {
    const int32_t a = AddNode(1000, 1000);
    Move(1000, 1000);
    EXPECT_EQ(app.sel.iOverNode, a);
    return a;
  }
};

TEST_F(DrawingAreaMouse, DrawingFromANodeToEmptySpaceMakesALinkAtRest) {
  // The "same" button decides the rest length of a new link: its current length when down, 0 when
  // up. From (1000, 1000) to (4000, 5000) the distances are 3000 and 4000, which gives a length of
  // 5000.
  for (bool same : {true, false}) {
    SCOPED_TRACE(same ? "same down" : "same up");
    app.model = Model{};
    NoSelections(app.sel);
    app.run.DrawingLink = false;
    SetButton("same", same);
    const int32_t a = HoveredNode();
    Click(1000, 1000);  // first press of a drawing: takes A, makes no link
    EXPECT_EQ(app.sel.iSel, a);
    EXPECT_TRUE(app.run.DrawingLink);
    EXPECT_EQ(UBound(app.model.Links), 0);
    Move(4000, 5000);  // the rubber band follows; the hover is cleared
    Click(4000, 5000);
    ASSERT_EQ(UBound(app.model.Nodes), 2);
    ASSERT_EQ(UBound(app.model.Links), 1);
    EXPECT_EQ(app.sel.iSel, 2);
    EXPECT_TRUE(app.run.DrawingLink);
    EXPECT_EQ(Link(1).N1, a);
    EXPECT_EQ(Link(1).N2, 2);
    EXPECT_FLOAT_EQ(Link(1).CurrentLength, 5000);
    EXPECT_FLOAT_EQ(Link(1).RestLength, same ? 5000 : 0);
    EXPECT_FLOAT_EQ(Link(1).k, app.world.DefaultLinkK);
    EXPECT_EQ(Panel(1), "Nodes: 2");
    EXPECT_EQ(Panel(2), "Links: 1");
  }
}

// One press does three things: it links the selected node to the hovered one, moves the selection
// there, and starts dragging it. The hover is cleared because the node is now the selected one.
TEST_F(DrawingAreaMouse, DrawingOntoTheHoveredNodeLinksItAndSelectsIt) {
  const int32_t a = HoveredNode();
  const int32_t b = AddNode(4000, 1000);
  Click(1000, 1000);
  Move(4000, 1000);
  EXPECT_EQ(app.sel.iOverNode, b);
  calls.clear();
  Press(4000, 1000);
  ASSERT_EQ(UBound(app.model.Links), 1);
  EXPECT_EQ(Link(1).N1, a);
  EXPECT_EQ(Link(1).N2, b);
  EXPECT_FLOAT_EQ(Link(1).RestLength, 3000);
  EXPECT_EQ(app.sel.iSel, b);
  EXPECT_EQ(app.sel.iOverNode, -1);
  EXPECT_TRUE(app.run.DraggingNode);
  EXPECT_TRUE(Node(b).BeingDragged);
  EXPECT_EQ(Panel(2), "Links: 1");
  EXPECT_THAT(calls, ElementsAre("DisplayNodeData(2)", "DisplayScene(4000,1000)"));
}

// Without this rule a second press on the same node would link it to itself. Reselected tells such
// a press apart from the one that first selected the node.
TEST_F(DrawingAreaMouse, PressOnTheSelectedNodeMakesNoLink) {
  const int32_t a = HoveredNode();
  Click(1000, 1000);
  EXPECT_FALSE(app.run.Reselected);
  Press(1000, 1000);
  EXPECT_TRUE(app.run.Reselected);
  EXPECT_TRUE(app.run.DraggingNode);
  EXPECT_EQ(app.sel.iSel, a);
  EXPECT_EQ(UBound(app.model.Links), 0);
}

TEST_F(DrawingAreaMouse, WithDrawUpNodesAreMadeButNotLinked) {
  SetButton("draw", false);
  Click(1000, 1000);
  Click(3000, 1000);
  EXPECT_EQ(UBound(app.model.Nodes), 2);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_FALSE(app.run.DrawingLink);
  EXPECT_EQ(app.sel.iSel, 2);
}

// The button is looked at when a press would start a drawing or make a link; releasing it does not
// end a draw mode that is already on.
TEST_F(DrawingAreaMouse, ReleasingDrawKeepsTheDrawModeItFinds) {
  Click(1000, 1000);
  ASSERT_TRUE(app.run.DrawingLink);
  SetButton("draw", false);
  Click(3000, 1000);  // a node, no link, and the rubber band stays
  EXPECT_EQ(UBound(app.model.Nodes), 2);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_TRUE(app.run.DrawingLink);
  EXPECT_EQ(app.sel.iSel, 2);
  SetButton("draw", true);
  Click(5000, 1000);  // drawing goes on from the node made meanwhile
  ASSERT_EQ(UBound(app.model.Links), 1);
  EXPECT_EQ(Link(1).N1, 2);
  EXPECT_EQ(Link(1).N2, 3);
}

// Ties go to the even neighbour: 1000.5 becomes 1000, but 2001.5 becomes 2002, and -0.5 becomes 0.
TEST_F(DrawingAreaMouse, PointerPositionsRoundToTheNearestTwipTiesToEven) {
  SetButton("draw", false);
  struct Case {
    float x, y;
    int32_t X, Y;
  } cases[] = {{1000.5f, 2001.5f, 1000, 2002}, {2500.4f, 3500.6f, 2500, 3501}, {-0.5f, 7.5f, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    app.model = Model{};
    NoSelections(app.sel);
    Press(c.x, c.y);  // a new node
    EXPECT_EQ(Node(1).X, c.X);
    EXPECT_EQ(Node(1).Y, c.Y);
    // The offsets are even, so a tie still falls the same way after the move: 2001.5 + 1000 =
    // 3001.5 becomes 3002, exactly 1000 more than before.
    Move(c.x + 2000, c.y + 1000);  // dragged
    EXPECT_EQ(Node(1).X, c.X + 2000);
    EXPECT_EQ(Node(1).Y, c.Y + 1000);
    Release(c.x + 2000, c.y + 1000);
  }
}

// With a grid of 250, 1130 is 4.52 steps and goes up to 1250, while 870 is 3.48 steps and goes
// down to 750.
TEST_F(DrawingAreaMouse, NewNodesAreSnappedToTheGrid) {
  SetButton("snap", true);
  app.world.GridSize = 250;
  Press(1130, 870);
  ASSERT_EQ(UBound(app.model.Nodes), 1);
  EXPECT_EQ(Node(1).X, 1250);
  EXPECT_EQ(Node(1).Y, 750);
  EXPECT_EQ(Node(1).Mass, 1);
  EXPECT_EQ(Node(1).Res1, -1);
  EXPECT_EQ(Node(1).Sprite, "<none>");
  EXPECT_FALSE(Node(1).BeingDragged);  // only a press on an existing node sets it
}

TEST_F(DrawingAreaMouse, PressOnALinkMidpointSelectsTheLinkOnly) {
  AddNode(1000, 1000);
  AddNode(3000, 1000);
  const int32_t l = AddLink(1, 2);
  Link(l).Animator = true;
  calls.clear();
  // (2000, 1000) is halfway between the two nodes. The link takes the press, so no node is created
  // there, and as an animator it becomes the phase selection too.
  Press(2000, 1000);
  EXPECT_EQ(UBound(app.model.Nodes), 2);
  EXPECT_FALSE(app.run.DraggingNode);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iSelLink, l);
  EXPECT_EQ(app.sel.iPhaseLink, l);
  EXPECT_THAT(calls, ElementsAre("DisplayLinkData(1)", "DisplayScene(2000,1000)"));
  // A press elsewhere clears the link selection and the phase selection.
  Press(2000, 3000);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_EQ(app.sel.iPhaseLink, -1);
}

// A press takes an existing node only through the selection or the hover. Here neither names the
// node under the pointer, so no drag starts.
TEST_F(DrawingAreaMouse, PressOnANodeNeitherSelectedNorHoveredTakesNothing) {
  AddNode(1000, 1000);  // carried under a still pointer: never hovered
  AddNode(1000, 3000);
  AddLink(1, 2);  // a node at its midpoint stands on it
  AddNode(1000, 2000);
  Press(1000, 2000);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_FALSE(app.run.DraggingNode);
  EXPECT_EQ(app.sel.iSelLink, 1);  // the link under the pointer is still selected
}

// It takes two right presses to get rid of a selection while drawing: the first only ends draw
// mode and keeps the node selected, the second deselects it.
TEST_F(DrawingAreaMouse, RightClicksEndDrawingThenClearTheSelection) {
  Click(1000, 1000);
  ASSERT_TRUE(app.run.DrawingLink);
  Move(2000, 2000);
  Press(2000, 2000, 2);
  EXPECT_FALSE(app.run.DrawingLink);
  EXPECT_FALSE(app.run.DraggingNode);
  EXPECT_EQ(app.sel.iSel, 1);
  Release(2000, 2000, 2);
  Press(2000, 2000, 2);
  EXPECT_EQ(app.sel.iSel, -1);
  // The next press on empty space makes a node but no link.
  Click(3000, 1000);
  EXPECT_EQ(UBound(app.model.Links), 0);
}

// The first click includes a left release with the timer stopped, and draw mode survives it. With
// the timer running a left release ends the mode, and a right release ends it even when stopped.
TEST_F(DrawingAreaMouse, ReleaseEndsDrawModeOnlyWhenRunningOrRight) {
  Click(1000, 1000);
  EXPECT_TRUE(app.run.DrawingLink);
  app.ui.Timer1.Enabled = true;
  Release(1000, 1000);
  EXPECT_FALSE(app.run.DrawingLink);
  app.run.DrawingLink = true;
  app.ui.Timer1.Enabled = false;
  Release(1000, 1000, 2);
  EXPECT_FALSE(app.run.DrawingLink);
}

TEST_F(DrawingAreaMouse, ReleaseMarksTheNodeUnderThePointer) {
  const int32_t a = HoveredNode();
  Press(1000, 1000);
  EXPECT_TRUE(Node(a).BeingDragged);
  Release(1000, 1000);
  EXPECT_TRUE(Node(a).JustReleased);
  EXPECT_FALSE(Node(a).BeingDragged);
  EXPECT_FALSE(app.run.DraggingNode);
}

// The blanking comes after the normal redraw and needs both a right release and a table without a
// single slot; the left release at the end does not cause it.
TEST_F(DrawingAreaMouse, RightReleaseOnANeverUsedTableBlanksTheArea) {
  Release(500, 500, 2);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(500,500)", "Cls"));
  // Once a node was made, deleting it keeps the slot, and the redraw stands.
  AddNode(1000, 1000, /*used=*/false);
  calls.clear();
  Release(500, 500, 2);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(500,500)"));
  calls.clear();
  app.model = Model{};
  Release(500, 500, 1);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(500,500)"));
}

TEST_F(DrawingAreaMouse, MovesHoverUnlessDragging) {
  const int32_t a = HoveredNode();
  EXPECT_EQ(Panel(5), "Node: 1   UnLocked    Mass: 1   Force: 0");
  Move(5000, 3000);
  EXPECT_EQ(Panel(5), "");
  EXPECT_EQ(app.sel.iOverNode, -1);
  Move(1000, 1000);
  Press(1000, 1000);  // takes A and drags it
  // A marker text: a move that evaluated the hover would overwrite it.
  Panel(5) = "kept";
  AddNode(7000, 3000);
  Move(7000, 3000);  // dragging A over another node: the hover is frozen
  EXPECT_EQ(app.sel.iOverNode, -1);
  EXPECT_EQ(Panel(5), "kept");
  EXPECT_EQ(Node(a).X, 7000);
  EXPECT_EQ(Node(a).Y, 3000);
}

// Moving a node refreshes the current length of each used link that touches it, at either end. The
// rest length follows only while "same" is down.
TEST_F(DrawingAreaMouse, DraggingGivesTheNodesLinksTheirNewLengths) {
  for (bool same : {true, false}) {
    SCOPED_TRACE(same ? "same down" : "same up");
    app.model = Model{};
    NoSelections(app.sel);
    SetButton("same", same);
    SetButton("draw", false);
    const int32_t a = AddNode(1000, 1000);
    AddNode(1000, 2000);
    AddNode(4000, 1000);
    const int32_t toB = AddLink(a, 2);
    const int32_t toC = AddLink(3, a);
    const int32_t unused = AddLink(a, 2, /*used=*/false);
    const int32_t other = AddLink(2, 3);
    // 7 matches none of the real lengths, so a link that still has it was not touched.
    for (int32_t j : {toB, toC, unused, other}) Link(j).RestLength = Link(j).CurrentLength = 7;
    Move(1000, 1000);
    Press(1000, 1000);
    Node(a).Locked = true;  // locked nodes are dragged like any other
    Move(1000, 5000);
    EXPECT_EQ(Node(a).Y, 5000);
    // The node now stands at (1000, 5000): node 2 is 3000 straight above it, and node 3 is 3000
    // across and 4000 up, which makes 5000.
    EXPECT_FLOAT_EQ(Link(toB).CurrentLength, 3000);
    EXPECT_FLOAT_EQ(Link(toC).CurrentLength, 5000);
    EXPECT_FLOAT_EQ(Link(toB).RestLength, same ? 3000 : 7);
    EXPECT_FLOAT_EQ(Link(toC).RestLength, same ? 5000 : 7);
    EXPECT_FLOAT_EQ(Link(unused).CurrentLength, 7);
    EXPECT_FLOAT_EQ(Link(other).CurrentLength, 7);
  }
}

// The dragging flag is still set, but with no selected node the move has nothing to carry and
// falls back to hovering.
TEST_F(DrawingAreaMouse, DragOfANodeThatIsGoneOnlyHovers) {
  Click(1000, 1000);
  Press(1000, 1000);
  ASSERT_TRUE(app.run.DraggingNode);
  app.sel.iSel = -1;  // removed at the floor while dragged
  AddNode(3000, 3000);
  Move(3000, 3000);
  EXPECT_EQ(Node(1).X, 1000);
  EXPECT_EQ(app.sel.iOverNode, 2);
}

// Crossing the selected link neither hovers it nor clears the hover found before, so link 2 stays
// hovered although the pointer has left it; only empty space resets it.
TEST_F(DrawingAreaMouse, MoveOverTheSelectedLinkKeepsTheLinkHover) {
  AddNode(1000, 1000);
  AddNode(3000, 1000);
  AddNode(1000, 3000);
  AddLink(1, 2);  // midpoint (2000, 1000)
  AddLink(1, 3);  // midpoint (1000, 2000)
  Move(1000, 2000);
  EXPECT_EQ(app.sel.iOverLink, 2);
  EXPECT_EQ(Panel(5), "Link: 2");
  Press(2000, 1000);
  EXPECT_EQ(app.sel.iSelLink, 1);
  EXPECT_EQ(app.sel.iOverLink, -1);
  Move(1000, 2000);
  Move(2000, 1000);  // over the selected link: the hover keeps its value
  EXPECT_EQ(app.sel.iOverLink, 2);
  Move(6000, 3000);
  EXPECT_EQ(app.sel.iOverLink, -1);
}

// Deletion needs the node to be selected before the double-click begins, so the first one only
// selects. Deleting also removes the links at the node, whichever end it is, and the panels count
// only the records still in use.
TEST_F(DrawingAreaMouse, DoubleClickOnANodeSelectsItThenDeletesIt) {
  AddNode(1000, 1000);
  AddNode(4000, 1000);
  AddLink(1, 2);
  AddLink(2, 1);
  SetButton("draw", false);
  Move(1000, 1000);
  DoubleClick(1000, 1000);  // the first press selects it; the second press is not a press
  EXPECT_TRUE(Node(1).Used);
  EXPECT_EQ(app.sel.iSel, 1);
  calls.clear();
  DoubleClick(1000, 1000);
  EXPECT_FALSE(Node(1).Used);
  EXPECT_FALSE(Link(1).Used);
  EXPECT_FALSE(Link(2).Used);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(Panel(1), "Nodes: 1");
  EXPECT_EQ(Panel(2), "Links: 0");
  EXPECT_THAT(calls, ElementsAre("DisplayScene(1000,1000)", "DisplayScene(1000,1000)", "DisplayScene(-1,-1)",
                                 "DisplayScene(1000,1000)"));
}

// The phase selection follows the toggle: it names the link while it is animated and goes back to
// -1 once it is not.
TEST_F(DrawingAreaMouse, DoubleClickOnALinkMidpointTogglesItsAnimator) {
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 1.5f;
  AddNode(1000, 1000);
  AddNode(3000, 1000);
  AddLink(1, 2);
  DoubleClick(2000, 1000);
  EXPECT_TRUE(Link(1).Animator);
  EXPECT_EQ(app.sel.iPhaseLink, 1);
  EXPECT_EQ(Panel(5), "Link: 1  (animated)");
  calls.clear();
  DoubleClick(2000, 1000);
  EXPECT_FALSE(Link(1).Animator);
  EXPECT_EQ(app.sel.iPhaseLink, -1);
  EXPECT_EQ(Panel(5), "Link: 1");
  EXPECT_THAT(calls, ElementsAre("DisplayLinkData(1)", "DisplayScene(2000,1000)", "DrawPhaseManager(1.5)",
                                 "DisplayScene(2000,1000)", "DisplayLinkData(1)", "DrawPhaseManager(1.5)",
                                 "DisplayScene(2000,1000)"));
}

// Button 4 is neither left nor right, so press and double-click leave selection, hover and
// dragging alone and only repaint.
TEST_F(DrawingAreaMouse, OtherButtonsOnlyRedraw) {
  AddNode(1000, 1000);
  Move(1000, 1000);
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  const Selection before = app.sel;
  calls.clear();
  Press(1000, 1000, 4);
  picS_DoubleClickPress(app, 4, 0, 1000, 1000);
  EXPECT_EQ(app.sel.iSel, before.iSel);
  EXPECT_EQ(app.sel.iOverNode, before.iOverNode);
  EXPECT_FALSE(app.run.DraggingNode);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(1000,1000)", "DrawPhaseManager(0)", "DisplayScene(1000,1000)",
                                 "DrawPhaseManager(0)"));
}

// The first right click ends draw mode, so the double-click's press counts as the second one and
// clears the selection. It does not delete the node as a left double-click can.
TEST_F(DrawingAreaMouse, RightDoubleClickIsTwoRightPresses) {
  Click(1000, 1000);
  Click(2000, 1000, 2);
  picS_DoubleClickPress(app, 2, 0, 2000, 1000);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_TRUE(Node(1).Used);
}

// Draw mode with no selected node has no start for a link. The press therefore only makes node 2
// and selects it, and the link made by the next press starts there.
TEST_F(DrawingAreaMouse, DrawModeWithoutASelectedNodeMakesNoLink) {
  Click(1000, 1000);
  ASSERT_TRUE(app.run.DrawingLink);
  app.sel.iSel = -1;  // removed at the floor during fireworks
  Click(3000, 1000);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_EQ(app.sel.iSel, 2);
  Click(5000, 1000);  // draw mode goes on from the new node
  ASSERT_EQ(UBound(app.model.Links), 1);
  EXPECT_EQ(Link(1).N1, 2);
  EXPECT_EQ(Link(1).N2, 3);
}

}  // namespace
}  // namespace kelvane::testing
