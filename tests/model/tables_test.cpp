/*
 * Checks the node and link tables: counting, creating, saving, restoring and clearing. Slot 0 is
 * never a node or link, so an empty table has upper bound 0 and the first item gets index 1.
 * Deleting only clears Used, which keeps the other indexes valid but makes the bound differ from
 * the count. SaveState and RestoreState work on a second copy inside the model, which
 * ClearAnimation leaves alone.
 */
#include "model/tables.h"

#include <gtest/gtest.h>

#include "app/clear_animation.h"
#include "app/clock.h"
#include "app/kelvane.h"
#include "app/new_items.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"

namespace kelvane {
namespace {

using testing::AddLink;
using testing::AddNode;

TEST(Tables, CountsSkipHolesAndSlotZero) {
  Kelvane app;
  EXPECT_EQ(UsedNodes(app.model), 0);
  EXPECT_EQ(UsedLinks(app.model), 0);
  AddNode(app, 0, 0);
  AddNode(app, 10, 0);
  AddNode(app, 20, 0);
  // Slot 2 becomes a hole: the bound stays 3 while the count drops to 2.
  app.model.Nodes[2].Used = false;
  AddLink(app, 1, 3);
  EXPECT_EQ(UBound(app.model.Nodes), 3);
  EXPECT_EQ(UsedNodes(app.model), 2);
  EXPECT_EQ(UsedLinks(app.model), 1);
  // Creation appends after the hole and leaves it.
  app.model.Nodes.push_back(NewNode(app, 5, 5));
  EXPECT_EQ(UBound(app.model.Nodes), 4);
  EXPECT_FALSE(app.model.Nodes[2].Used);
}

TEST(Tables, NewNodeTakesTheCreationValues) {
  Kelvane app;
  app.world.NodeColor = 0x123456;
  NodeRecord n = NewNode(app, 100, 200);
  EXPECT_TRUE(n.Used);
  EXPECT_EQ(n.X, 100);
  EXPECT_EQ(n.Y, 200);
  EXPECT_EQ(n.Mass, 1.0f);
  EXPECT_EQ(n.Res1, -1);
  EXPECT_EQ(n.Sprite, "<none>");
  EXPECT_EQ(n.color, 0x123456);
  app.ui.menu.mnuUseRandom.Checked = true;
  // The colours are drawn at random, so only their range, 24 bits, can be checked.
  for (int i = 0; i < 20; ++i) {
    int32_t c = NewNode(app, 0, 0).color;
    EXPECT_GE(c, 0);
    EXPECT_LE(c, 0xFFFFFF);
  }
}

TEST(Tables, RestoreBeforeAnySaveGivesAnEmptyModel) {
  Kelvane app;
  AddNode(app, 1, 1);
  app.sel.iSel = 1;
  // Link index 0 is no selection either, yet it too must come back as -1.
  app.sel.iSelLink = 0;
  RestoreState(app.model, app.sel, app.run);
  EXPECT_EQ(UBound(app.model.Nodes), 0);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iSelLink, -1);
}

TEST(Tables, SnapshotRestoresExactlyAndRepeatedly) {
  Kelvane app;
  AddNode(app, 100, 100);
  AddNode(app, 200, 100);
  AddLink(app, 1, 2, 100);
  app.model.Nodes[2].Res8 = "carried";
  app.model.Links[1].Res5 = 2.5f;
  SaveState(app.model);
  // Taken for comparison, since the live tables are changed below by adding, deleting and moving.
  const auto nodes = app.model.Nodes;
  const auto links = app.model.Links;

  AddNode(app, 300, 300);
  AddNode(app, 400, 300);
  app.model.Nodes[1].Used = false;
  app.model.Nodes[2].X = 999;
  RestoreState(app.model, app.sel, app.run);
  EXPECT_EQ(app.model.Nodes, nodes);
  EXPECT_EQ(app.model.Links, links);
  // A second restore must find the snapshot whole, so the first may not move the records out of
  // it.
  RestoreState(app.model, app.sel, app.run);
  EXPECT_EQ(app.model.Nodes, nodes);
  EXPECT_EQ(app.model.Nodes[2].Res8, "carried");
  EXPECT_EQ(app.model.Links[1].Res5, 2.5f);
}

TEST(Tables, ClearAnimationEmptiesTheModelButKeepsTheRun) {
  Kelvane app;
  testing::RecordingRedraw redraw;
  app.redraw = &redraw;
  AddNode(app, 1, 1);
  AddLink(app, 1, 1);
  // The 3 is the phase link's index, the one value here that is checked to survive the clearing.
  app.sel = {1, 1, 1, 1, 3, 4};
  app.ui.Timer1.Enabled = true;
  app.run.CycleCount = 41;
  app.run.AnimationTime = 2.5f;
  SaveState(app.model);
  ClearAnimation(app);
  EXPECT_EQ(UBound(app.model.Nodes), 0);
  EXPECT_EQ(UBound(app.model.Links), 0);
  EXPECT_EQ(app.sel.iSel, -1);
  EXPECT_EQ(app.sel.iOverLink, -1);
  EXPECT_EQ(app.sel.iPhaseLink, 3);  // the phase strip's selection is not touched
  EXPECT_EQ(app.ui.StatusBar1.Panel(1), "Nodes: 0");
  EXPECT_EQ(app.ui.StatusBar1.Panel(2), "Links: 0");
  EXPECT_EQ(app.ui.StatusBar1.Panel(3), "Cycles: 0");
  EXPECT_EQ(redraw.pathClears, 1);
  // Stops the test if there was no redraw, as scenes[0] would then not exist.
  ASSERT_EQ(redraw.scenes.size(), 1u);
  EXPECT_EQ(redraw.scenes[0], std::make_pair(-1.0f, -1.0f));
  EXPECT_TRUE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.run.AnimationTime, 2.5f);
  // The snapshot still holds its one node, so the cleared model could be restored.
  EXPECT_EQ(UBound(app.model.SavedNodes), 1);
  // The next tick shows the unchanged count plus one.
  Timer1_Timer(app);
  EXPECT_EQ(app.ui.StatusBar1.Panel(3), "Cycles: 42");
}

}  // namespace
}  // namespace kelvane
