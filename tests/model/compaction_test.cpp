/*
 * Runs the compact command on small models with holes and checks that whatever named a record by
 * index still names the same record afterwards. Slot 0 is a placeholder, so real nodes and links
 * count from 1, and a hole is a slot whose Used flag is off. Most tests build nodes recognisable
 * by their x, punch holes, compact, and then compare positions, link ends, selection and shooter
 * indices, the status bar report and the redraws asked for. The last one runs against a real
 * redraw instead of a recording one.
 */
#include "commands/compact_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/kelvane.h"
#include "fakes/display_app.h"
#include "fakes/recording_dialogs.h"
#include "fakes/recording_redraw.h"

namespace kelvane {
namespace {

using testing::AddLink;
using testing::AddNode;

class Compaction : public ::testing::Test {
 protected:
  Compaction() {
    app.redraw = &redraw;
    app.platform.dialogs = &dialogs;
  }
  // Nodes 1 to `count` at x = 100 * i, so that a node is known by its x.
  void AddNodes(int count) {
    for (int i = 1; i <= count; ++i) AddNode(app, 100 * i, 0);
  }
  // Only clears the flag: links and indices that name the node are left for compaction to sort
  // out.
  void Delete(std::initializer_list<int32_t> nodes) {
    for (int32_t i : nodes) app.model.Nodes[i].Used = false;
  }
  // Lists every slot after the placeholder, used or not, so a hole that was left behind would
  // show.
  std::vector<int32_t> Xs() const {
    std::vector<int32_t> xs;
    for (size_t i = 1; i < app.model.Nodes.size(); ++i) xs.push_back(app.model.Nodes[i].X);
    return xs;
  }
  std::vector<std::pair<int32_t, int32_t>> Ends() const {
    std::vector<std::pair<int32_t, int32_t>> ends;
    for (size_t j = 1; j < app.model.Links.size(); ++j) ends.emplace_back(app.model.Links[j].N1, app.model.Links[j].N2);
    return ends;
  }
  const std::string& Report() const { return app.ui.StatusBar1.Panel(5); }

  Kelvane app;
  testing::RecordingRedraw redraw;
  testing::RecordingDialogs dialogs;
};

TEST_F(Compaction, HolesAreRemovedAndTheLinkEndsFollow) {
  AddNodes(5);
  Delete({2, 4});
  app.model.Nodes[5].Res8 = "kept";
  AddLink(app, 1, 3);
  AddLink(app, 3, 5);
  AddLink(app, 1, 5);
  app.model.Links[2].Res5 = 2.5f;
  // Both ends of this link survive; it goes because it is itself unused.
  app.model.Links[3].Used = false;
  mnuCompact_Click(app);

  EXPECT_EQ(Xs(), (std::vector<int32_t>{100, 300, 500}));
  EXPECT_EQ(app.model.Nodes[3].Res8, "kept");
  // Nodes 1, 3 and 5 become 1, 2 and 3, so the link 1-3 turns into 1-2 and 3-5 into 2-3.
  EXPECT_EQ(Ends(), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}}));
  ASSERT_EQ(UBound(app.model.Links), 2);
  EXPECT_EQ(app.model.Links[2].Res5, 2.5f);
  EXPECT_EQ(app.model.Nodes[0], NodeRecord{});
  EXPECT_EQ(app.model.Links[0], LinkRecord{});
  EXPECT_EQ(Report(), "Compact complete.   Nodes: 5 to 3      Links: 3 to 2");
  // One redraw of the scene, and none of the phase manager because its menu item is not checked
  // here.
  EXPECT_EQ(redraw.scenes, (std::vector<std::pair<float, float>>{{-1, -1}}));
  EXPECT_TRUE(redraw.phases.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Compaction, AModelWithoutHolesStaysAsItWas) {
  AddNodes(3);
  AddLink(app, 1, 2);
  AddLink(app, 2, 3);
  app.sel.iSel = 3;
  app.sel.iSelLink = 2;
  const Model before = app.model;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.run.AnimationTime = 4;
  mnuCompact_Click(app);
  EXPECT_EQ(app.model.Nodes, before.Nodes);
  EXPECT_EQ(app.model.Links, before.Links);
  EXPECT_EQ(app.sel.iSel, 3);
  EXPECT_EQ(app.sel.iSelLink, 2);
  EXPECT_EQ(Report(), "Compact complete.   Nodes: 3 to 3      Links: 2 to 2");
  // With the angle manager shown it is redrawn too, at the current animation time.
  EXPECT_EQ(redraw.phases, std::vector<float>{4});
}

TEST_F(Compaction, AnEmptyModelReportsZeroes) {
  mnuCompact_Click(app);
  EXPECT_EQ(UBound(app.model.Nodes), 0);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_EQ(Report(), "Compact complete.   Nodes: 0 to 0      Links: 0 to 0");
}

TEST_F(Compaction, AnEndThatNamesNoNodeBecomesZero) {
  AddNodes(3);
  Delete({2});  // removed at the floor: its link stays
  AddLink(app, 2, 3);
  AddLink(app, 1, 99);  // damaged file: beyond the table
  AddLink(app, -4, 3);
  mnuCompact_Click(app);
  // Node 1 stays 1 and node 3 becomes 2. Ends naming a hole, an index past the table or a negative
  // one turn into 0, yet the links themselves remain, since they are still marked as used.
  EXPECT_EQ(Ends(), (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {1, 0}, {0, 2}}));
}

TEST_F(Compaction, EveryIndexStillNamesItsRecord) {
  AddNodes(8);
  for (int i = 1; i <= 6; ++i) AddLink(app, i, i + 1);
  // Taken before the deletions; the snapshot's own tables must not be compacted along with the
  // model.
  SaveState(app.model);
  Delete({2, 3, 4});
  // Links 1 to 4 are those that touch a deleted node. Links 5 and 6 move down to 1 and 2.
  for (int32_t j : {1, 2, 3, 4}) app.model.Links[j].Used = false;
  Selection& sel = app.sel;
  sel.iSel = 7;
  sel.iOverNode = 8;
  sel.iSelLink = 6;
  sel.iOverLink = 5;
  sel.iPhaseLink = 6;
  sel.iOverPhase = 3;  // a removed link
  app.run.LastShooter = 6;
  app.model.Nodes[6].Res1 = 8;  // a shooter and its trigger
  app.model.Nodes[5].Res1 = 3;  // its trigger is removed
  app.model.Nodes[1].Res1 = 40;  // beyond the table
  app.model.Nodes[8].Res1 = 0;
  mnuCompact_Click(app);

  // Nodes 1, 5, 6, 7 and 8 now sit in slots 1 to 5.
  EXPECT_EQ(Xs(), (std::vector<int32_t>{100, 500, 600, 700, 800}));
  EXPECT_EQ(app.model.Nodes[sel.iSel].X, 700);
  EXPECT_EQ(app.model.Nodes[sel.iOverNode].X, 800);
  EXPECT_EQ(sel.iSelLink, 2);
  EXPECT_EQ(sel.iOverLink, 1);
  EXPECT_EQ(sel.iPhaseLink, 2);
  // The selection marks "none" with -1, while LastShooter and Res1 use 0.
  EXPECT_EQ(sel.iOverPhase, -1);
  EXPECT_EQ(app.model.Nodes[app.run.LastShooter].X, 600);
  // The shooter moved from slot 6 to 3 and its trigger from 8 to 5, so Res1 had to change from 8
  // to 5.
  ConstNodeRef shooter = app.model.Nodes[3];
  EXPECT_EQ(app.model.Nodes[shooter.Res1].X, 800);
  EXPECT_EQ(app.model.Nodes[2].Res1, 0);  // found again by the next redraw
  EXPECT_EQ(app.model.Nodes[1].Res1, 0);
  EXPECT_EQ(app.model.Nodes[5].Res1, 0);
  // The snapshot keeps the model as it was, holes included.
  EXPECT_EQ(UBound(app.model.SavedNodes), 8);
  EXPECT_EQ(UBound(app.model.SavedLinks), 6);

  // An index whose record is gone names none.
  sel.iSel = 2;
  // Slot 2 now holds the node at x = 500. Removing it tests indices that were valid until this
  // second compaction.
  app.run.LastShooter = 2;
  app.model.Nodes[2].Used = false;
  mnuCompact_Click(app);
  EXPECT_EQ(sel.iSel, -1);
  EXPECT_EQ(app.run.LastShooter, 0);
  // The node at x = 800 went from slot 8 to 5 the first time and goes to 4 now.
  EXPECT_EQ(sel.iOverNode, 4);
}

// The redraw after compaction locks the shooter's own trigger and marks the
// node that was selected, not whichever nodes took over their old slots.
TEST(CompactionRedraw, TheSameNodesStayLockedAndSelected) {
  testing::DisplayApp d;
  Kelvane& app = d.app;
  for (int i = 1; i <= 9; ++i) d.AddNode(1000 * i, 1000);
  const int32_t shooter = 8, trigger = 9;
  d.AddLink(shooter, trigger);
  d.Node(shooter).Locked = true;
  d.Node(shooter).Res1 = 0;  // found by the redraw
  // This redraw fills in the shooter's Res1 by way of the link.
  app.DisplayScene(-1, -1);
  ASSERT_EQ(d.Node(shooter).Res1, trigger);
  // Nodes 7, 8 and 9 move to slots 2, 3 and 4; an index left unchanged would lie beyond the table.
  for (int i = 2; i <= 6; ++i) d.Node(i).Used = false;
  app.sel.iSel = 7;
  app.run.LastShooter = shooter;
  // With the lock taken off here, a locked trigger below can only come from the redraw that the
  // compact command makes.
  d.Node(trigger).Locked = false;  // the user freed it again

  mnuCompact_Click(app);
  std::vector<int32_t> locked;
  for (int32_t i = 1; i <= UBound(app.model.Nodes); ++i)
    if (d.Node(i).Locked) locked.push_back(d.Node(i).X);
  EXPECT_EQ(locked, (std::vector<int32_t>{8000, 9000}));
  EXPECT_EQ(d.Node(app.sel.iSel).X, 7000);
  EXPECT_EQ(d.Node(app.run.LastShooter).X, 8000);
}

}  // namespace
}  // namespace kelvane
