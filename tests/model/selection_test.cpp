/*
 * Tests how the selection moves through the node and link tables, how the object around a selected
 * node is marked, and how nodes and links are deleted and created. Deleting clears a Used flag and
 * leaves the record in its slot, so stepping has to skip unused records and other indexes stay
 * valid. Marking is checked against a plain queue search on random models, then on small hand-made
 * ones and on indexes outside the tables.
 */
#include "model/selection.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "app/kelvane.h"
#include "fakes/model_builder.h"

namespace kelvane {
namespace {

using testing::AddLink;
using testing::AddNode;

// The search starts after the current index and wraps past the end, so 7 leads to 2. The start
// need not be a used node: 6 is unused and leads to 7, while -1 and 40 lie outside the table and
// lead to the first used node.
TEST(Selection, NextNodeStepsWrapsAndKeeps) {
  Kelvane app;
  for (int i = 1; i <= 7; ++i) AddNode(app, i, i);
  for (int i : {1, 3, 4, 6}) app.model.Nodes[i].Used = false;  // used: 2, 5, 7
  struct Case {
    int32_t from, to;
  } cases[] = {{-1, 2}, {2, 5}, {5, 7}, {7, 2}, {6, 7}, {1, 2}, {40, 2}};
  for (const Case& c : cases) {
    app.sel.iSel = c.from;
    NextNode(app.model, app.sel);
    EXPECT_EQ(app.sel.iSel, c.to) << "from " << c.from;
  }
  app.model.Nodes[2].Used = app.model.Nodes[7].Used = false;
  app.sel.iSel = 5;
  NextNode(app.model, app.sel);
  EXPECT_EQ(app.sel.iSel, 5);  // the only used node
  app.model.Nodes[5].Used = false;
  for (int32_t from : {-1, 3}) {
    app.sel.iSel = from;
    NextNode(app.model, app.sel);
    EXPECT_EQ(app.sel.iSel, from);  // no used node at all
  }
}

TEST(Selection, NextLinkLeavesTheNodeAlone) {
  Kelvane app;
  AddNode(app, 0, 0);
  AddLink(app, 1, 1);
  AddLink(app, 1, 1);
  app.sel.iSel = 1;
  app.sel.iSelLink = 1;
  NextLink(app.model, app.sel);
  EXPECT_EQ(app.sel.iSelLink, 2);
  NextLink(app.model, app.sel);
  EXPECT_EQ(app.sel.iSelLink, 1);
  EXPECT_EQ(app.sel.iSel, 1);
}

// The object marking as a queue over every link for every node, which is
// how the marks are defined; the real one must agree with it.
void ReferenceMarks(Model& m, int32_t& iSel, int32_t iSelLink) {
  // With no node selected, iSelLink has to be a valid index, because nothing here checks the
  // range.
  if (iSel == -1) iSel = m.Links[iSelLink].N1;
  for (size_t i = 1; i < m.Nodes.size(); ++i) m.Nodes[i].Res3 = false;
  for (size_t j = 1; j < m.Links.size(); ++j) m.Links[j].Res3 = false;
  m.Nodes[iSel].Res3 = true;
  std::deque<int32_t> queue{iSel};
  // A node may be queued more than once, since it is marked when its turn comes and not when it is
  // queued. The loop still ends: a queued node has a used link, so its turn marks it, and marked
  // nodes are not queued again. The start is marked beforehand because it may have no link at all.
  while (!queue.empty()) {
    int32_t c = queue.front();
    for (size_t j = 1; j < m.Links.size(); ++j) {
      LinkRef l = m.Links[j];
      if (!l.Used) continue;
      if (l.N1 == c) {
        l.Res3 = m.Nodes[c].Res3 = true;
        if (l.N2 != c && !m.Nodes[l.N2].Res3) queue.push_back(l.N2);
      } else if (l.N2 == c) {
        l.Res3 = m.Nodes[c].Res3 = true;
        if (l.N1 != c && !m.Nodes[l.N1].Res3) queue.push_back(l.N1);
      }
    }
    queue.pop_front();
  }
}

// The fixed seed makes a failing round come back on the next run, and the round number in the
// message identifies it.
TEST(Selection, MarkConnectedNodesAgreesWithTheQueueScan) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    Kelvane app;
    const int nodes = 1 + rng() % 25, links = rng() % 30;
    for (int i = 0; i < nodes; ++i) {
      AddNode(app, 0, 0);
      // Some nodes are unused although links may still lead to them. The reference looks at the
      // Used flag of links and not of nodes, so marks have to pass through such nodes.
      app.model.Nodes.back().Used = rng() % 5 != 0;
      app.model.Nodes.back().Res3 = rng() % 2;  // stale marks must go
    }
    for (int j = 0; j < links; ++j) {
      AddLink(app, 1 + rng() % nodes, 1 + rng() % nodes);
      app.model.Links.back().Used = rng() % 4 != 0;
      app.model.Links.back().Res3 = rng() % 2;
    }
    // Copied before either marking runs, so both start from the same stale marks.
    Model expected = app.model;
    // Starting without a node is tried just when a link exists, because the reference then takes
    // its start from that link. The link may itself be unused; its first end still counts.
    int32_t start = (links > 0 && rng() % 3 == 0) ? -1 : static_cast<int32_t>(1 + rng() % nodes);
    int32_t link = links > 0 ? static_cast<int32_t>(1 + rng() % links) : -1;
    int32_t expectedStart = start;
    ReferenceMarks(expected, expectedStart, link);
    MarkConnectedNodes(app.model, start, link);
    ASSERT_EQ(start, expectedStart);
    // Comparing whole tables also shows that marking changes nothing but the marks.
    ASSERT_EQ(app.model.Nodes, expected.Nodes) << "round " << round;
    ASSERT_EQ(app.model.Links, expected.Links) << "round " << round;
  }
}

TEST(Selection, MarkConnectedNodesExamples) {
  Kelvane app;
  for (int i = 0; i < 9; ++i) AddNode(app, 0, 0);
  // Two triangles joined by one link: six nodes, seven links.
  AddLink(app, 1, 2);
  AddLink(app, 2, 3);
  AddLink(app, 3, 1);
  AddLink(app, 4, 5);
  AddLink(app, 5, 6);
  AddLink(app, 6, 4);
  AddLink(app, 3, 4);
  int32_t unusedLink = AddLink(app, 7, 8);
  app.model.Links[unusedLink].Used = false;
  int32_t iSel = 5;
  MarkConnectedNodes(app.model, iSel, -1);
  int marked = 0;
  for (int i = 1; i <= 9; ++i) marked += app.model.Nodes[i].Res3;
  EXPECT_EQ(marked, 6);
  for (int j = 1; j <= 7; ++j) EXPECT_TRUE(app.model.Links[j].Res3);
  // A node whose only link is unused is its own object; the earlier marks go.
  iSel = 7;
  MarkConnectedNodes(app.model, iSel, -1);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(app.model.Nodes[i].Res3, i == 7) << i;
  EXPECT_FALSE(app.model.Links[unusedLink].Res3);
  // A link alone selected: its first end becomes the selected node.
  iSel = -1;
  int32_t link = AddLink(app, 9, 3);
  // Link 9 joins node 9 to node 3, so the marks pass through 3 into the first triangle and reach
  // node 1.
  MarkConnectedNodes(app.model, iSel, link);
  EXPECT_EQ(iSel, 9);
  EXPECT_TRUE(app.model.Nodes[1].Res3);
}

TEST(Selection, StaleIndexesMarkNothingAndDoNotReadOutsideTheTables) {
  Kelvane app;
  AddNode(app, 0, 0);
  AddLink(app, 1, 40);  // an end beyond the table
  app.model.Nodes[1].Res3 = true;
  int32_t iSel = 12;
  // An index beyond the table still clears the old marks before it marks nothing.
  MarkConnectedNodes(app.model, iSel, -1);
  EXPECT_FALSE(app.model.Nodes[1].Res3);
  iSel = 1;
  MarkConnectedNodes(app.model, iSel, -1);
  // The link is marked from its valid end, and its other end, 40, is passed over.
  EXPECT_TRUE(app.model.Links[1].Res3);
  iSel = -1;
  MarkConnectedNodes(app.model, iSel, 9);
  EXPECT_EQ(iSel, -1);
}

TEST(Selection, DeleteNodeClearsItsLinksAndEndsDrawMode) {
  Kelvane app;
  for (int i = 0; i < 4; ++i) AddNode(app, 0, 0);
  AddLink(app, 1, 2);
  AddLink(app, 3, 1);
  int32_t unused = AddLink(app, 1, 4);
  app.model.Links[unused].Used = false;
  int32_t other = AddLink(app, 2, 3);
  // The first value selects node 1, the one to be deleted. It is the first end of link 1 and the
  // second end of link 2, so both ends have to be compared.
  app.sel = {1, 2, 3, 2, -1, -1};
  app.run.DrawingLink = true;
  DeleteNode(app.model, app.sel, app.run);
  EXPECT_FALSE(app.model.Nodes[1].Used);
  EXPECT_EQ(app.model.Nodes[1].X, 0);  // the record stays in its slot
  for (int j = 1; j <= 3; ++j) EXPECT_FALSE(app.model.Links[j].Used);
  EXPECT_TRUE(app.model.Links[other].Used);
  // The bounds stay the same because deleting only clears flags; CompactModel is what closes the
  // gaps and renumbers the links.
  EXPECT_EQ(UBound(app.model.Nodes), 4);
  EXPECT_EQ(UBound(app.model.Links), 4);
  EXPECT_FALSE(app.run.DrawingLink);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iOverNode, -1);
  EXPECT_EQ(app.sel.iSelLink, 2);  // left as it was
  EXPECT_EQ(app.sel.iOverLink, 2);
  DeleteNode(app.model, app.sel, app.run);  // nothing selected: nothing happens
  EXPECT_TRUE(app.model.Links[other].Used);
}

TEST(Selection, DeleteLinkAndCreateLink) {
  Kelvane app;
  for (int i = 0; i < 12; ++i) AddNode(app, 0, 0);
  app.world.DefaultLinkK = 7;
  app.world.DefaultLinkForce = 0.3f;
  CreateLink(app.model, app.sel, app.world);  // nothing selected
  EXPECT_EQ(UBound(app.model.Links), 0);
  app.sel.iSel = 4;
  CreateLink(app.model, app.sel, app.world);
  ConstLinkRef l = app.model.Links[1];
  EXPECT_TRUE(l.Used);
  EXPECT_EQ(l.N1, 4);
  // With no node under the pointer, the link ends one past the current bound of 12. The caller has
  // to append that node before adding any other, or the link would join the wrong one.
  EXPECT_EQ(l.N2, 13);  // the node the caller appends next
  EXPECT_EQ(l.k, 7);
  EXPECT_EQ(l.Force, 0.3f);
  EXPECT_EQ(l.RestLength, 0);
  app.sel.iOverNode = 4;
  CreateLink(app.model, app.sel, app.world);
  EXPECT_EQ(app.model.Links[2].N2, 4);  // a link from the node to itself
  app.sel.iSelLink = 2;
  app.sel.iPhaseLink = 2;
  DeleteLink(app.model, app.sel);
  EXPECT_FALSE(app.model.Links[2].Used);
  EXPECT_EQ(app.sel.iSelLink, -1);
  // Deleting a link resets the link selection but not the phase link, which keeps the index of the
  // deleted record.
  EXPECT_EQ(app.sel.iPhaseLink, 2);
}

}  // namespace
}  // namespace kelvane
