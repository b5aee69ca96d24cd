/*
 * Tests the command that turns the selected object into a barrier: it locks the nodes joined by
 * links and marks those links as barriers. Each test builds two separate pieces, so that a change
 * spreading beyond the selected one is caught, and then checks records, selection, status panel 5
 * and beeps. A selected node is cleared by the command, while a selected link survives it.
 */
#include "editing/barrier.h"

#include <gmock/gmock.h>

#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

class Barrier : public EditingTest {
 protected:
  // Triangle 1-2-3 and a separate pair 4-5.
  void TwoPieces() {
    AddNode(1000, 1000);
    AddNode(2000, 1000);
    AddNode(1500, 2000);
    AddNode(6000, 1000);
    AddNode(7000, 1000);
    AddLink(1, 2);
    AddLink(2, 3);
    AddLink(3, 1);
    AddLink(4, 5);
  }
};

// Selecting link 2 is enough to reach all of the triangle: its nodes 1, 2 and 3 and its links 1, 2
// and 3. The pair 4-5 shares no link with it and stays as it was, whichever way mnuApplyChanges is
// set.
TEST_F(Barrier, TheSelectedLinksObjectOnlyIsConverted) {
  for (bool applyOnlyToObject : {false, true}) {
    SCOPED_TRACE(applyOnlyToObject);
    // A new model restarts the numbering at 1, which the fixed indexes in this loop depend on.
    app.model = Model{};
    TwoPieces();
    app.ui.menu.mnuApplyChanges.Checked = applyOnlyToObject;
    app.sel.iSel = -1;
    app.sel.iSelLink = 2;
    ConvertObjectToBarrier(app);
    for (int32_t i : {1, 2, 3}) EXPECT_TRUE(Node(i).Locked) << i;
    for (int32_t i : {4, 5}) EXPECT_FALSE(Node(i).Locked) << i;
    for (int32_t j : {1, 2, 3}) EXPECT_TRUE(Link(j).Barrier) << j;
    EXPECT_FALSE(Link(4).Barrier);
    EXPECT_EQ(Panel(5), "Object converted to barrier!");
    EXPECT_EQ(app.sel.iSel, -1);
    EXPECT_EQ(app.sel.iSelLink, 2);
    // The link stays selected: converting again changes nothing but reports again.
    Panel(5).clear();
    ConvertObjectToBarrier(app);
    EXPECT_EQ(Panel(5), "Object converted to barrier!");
    EXPECT_FALSE(Node(4).Locked);
  }
  EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(Barrier, ALoneNodeIsLockedAndDrawModeEnds) {
  TwoPieces();
  const int32_t lone = AddNode(9000, 3000);
  app.sel.iSel = lone;
  app.sel.iOverNode = 4;
  app.run.DrawingLink = true;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 2;
  ConvertObjectToBarrier(app);
  EXPECT_TRUE(Node(lone).Locked);
  for (int32_t j = 1; j <= 4; ++j) EXPECT_FALSE(Link(j).Barrier);
  EXPECT_EQ(Panel(5), "Object converted to barrier!");
  EXPECT_EQ(app.sel.iOverNode, -1);
  EXPECT_FALSE(app.run.DrawingLink);
  // The phase manager is redrawn at the current animation time because its menu entry is checked,
  // and the scene follows.
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(2)", "DisplayScene(-1,-1)"));
  // Again: nothing selected now, so nothing more is converted.
  ConvertObjectToBarrier(app);
  EXPECT_EQ(Panel(5), "Select a node to execute this command!");
  EXPECT_EQ(dialogs.beeps, 1);
}

// Even a refused command ends draw mode and redraws the scene.
TEST_F(Barrier, NothingSelectedConvertsNothing) {
  TwoPieces();
  app.run.DrawingLink = true;
  ConvertObjectToBarrier(app);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_FALSE(Node(i).Locked);
  EXPECT_EQ(Panel(5), "Select a node to execute this command!");
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_FALSE(app.run.DrawingLink);
  EXPECT_THAT(calls, ElementsAre("DisplayScene(-1,-1)"));
  // A link index that names no slot counts as no selection.
  app.sel.iSelLink = 99;
  ConvertObjectToBarrier(app);
  EXPECT_EQ(Panel(5), "Select a node to execute this command!");
  EXPECT_EQ(dialogs.beeps, 2);
}

}  // namespace
}  // namespace kelvane::testing
