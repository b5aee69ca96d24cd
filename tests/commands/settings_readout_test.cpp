/*
 * Checks the way back from the model to the settings toolbar: displaying a node or link presses
 * the switch buttons and writes the values into the tool tips. The calls go through the
 * application, which hands them to the read-out object it points to. Most tests call the display
 * methods directly, and the last one reaches them through mouse events. Reading out must not
 * change the model or redraw the scene.
 */
#include <gmock/gmock.h>

#include "commands/settings_fixture.h"

namespace kelvane::testing {
namespace {

class SettingsReadOut : public SettingsToolbarTest {
 protected:
  SettingsReadOut() {
    app.readout = &ToolbarReadOut();
    app.ui.lstSprites.Items = {"<none>", "cat.bmp", "dog.bmp"};
    app.ui.lstSprites.Click = [this] { ++listClicks; };
  }
  int listClicks = 0;
};

TEST_F(SettingsReadOut, TheApplicationReadsOutOnTheSettingsToolbar) {
  const Kelvane fresh;
  EXPECT_EQ(fresh.readout, &ToolbarReadOut());
}

TEST_F(SettingsReadOut, ANodeShowsItsSwitchesAndValues) {
  // The two switches are independent. The shooter button is up only for a Res1 of -1, so 0 already
  // counts as a shooter.
  struct {
    bool locked;
    int32_t res1;
    bool lockedDown, shooterDown;
  } cases[] = {
      {false, -1, false, false},
      {true, -1, true, false},  // locked, not a shooter
      {true, 0, true, true},    // a shooter whose trigger is not known yet
      {false, 2, false, true},
  };
  NodeRef n = Node(1);
  n.Mass = 2.5f;
  for (const auto& c : cases) {
    n.Locked = c.locked;
    n.Res1 = c.res1;
    app.DisplayNodeData(1);
    EXPECT_EQ(Down("locked"), c.lockedDown);
    EXPECT_EQ(Down("shooter"), c.shooterDown);
  }
  EXPECT_EQ(Tip("mass"), "Mass: 2.5");
  EXPECT_EQ(Tip("gforce"), "Gravitational Force: 3");
  EXPECT_EQ(Tip("vxo"), "Initial X-Velocity: 4");
  EXPECT_EQ(Tip("vyo"), "Initial Y-Velocity: -6");
  EXPECT_EQ(Tip("rotate"), "Rotational Force: 0.25");
  // The separator is looked up at each read-out, so the same 0.25 now reads 0,25.
  app.DecimalSeparator = ',';
  app.DisplayNodeData(1);
  EXPECT_EQ(Tip("rotate"), "Rotational Force: 0,25");
  EXPECT_TRUE(calls.empty());  // no redraw
}

TEST_F(SettingsReadOut, TheSpriteListShowsTheNodesSpriteAndNeverRenamesIt) {
  Node(1).Sprite = "dog.bmp";
  app.DisplayNodeData(1);
  EXPECT_EQ(app.ui.lstSprites.ListIndex, 2);
  EXPECT_EQ(listClicks, 1);  // the list's handler stores the same entry
  Node(1).Sprite = "<none>";
  app.DisplayNodeData(1);
  EXPECT_EQ(app.ui.lstSprites.ListIndex, 0);
  // A sprite whose file is not on this machine, or another letter case.
  for (const char* missing : {"lost.bmp", "Dog.bmp"}) {
    Node(1).Sprite = missing;
    listClicks = 0;
    app.DisplayNodeData(1);
    EXPECT_EQ(app.ui.lstSprites.ListIndex, 0);
    EXPECT_EQ(app.ui.lstSprites.Text, "<none>");
    EXPECT_EQ(listClicks, 0);
    EXPECT_EQ(Node(1).Sprite, missing);
  }
}

TEST_F(SettingsReadOut, ALinkShowsItsSwitchesAndValues) {
  Link(1).Animator = true;
  Link(1).Barrier = true;
  Link(1).Force = 0.4f;
  app.DisplayLinkData(1);
  EXPECT_TRUE(Down("animator"));
  EXPECT_TRUE(Down("barrier"));
  EXPECT_EQ(Tip("k"), "k: 5");
  EXPECT_EQ(Tip("angle"), "Angle: 30");
  EXPECT_EQ(Tip("force"), "Force: 0.4");
  // No link, or one the tables do not hold: the buttons keep what they show.
  const Toolbar before = Bar();
  app.DisplayLinkData(-1);
  app.DisplayLinkData(9);
  app.DisplayNodeData(9);
  EXPECT_EQ(Tip("k"), before.Find("k")->ToolTipText);
  EXPECT_TRUE(Down("animator"));
}

TEST_F(SettingsReadOut, TheLastWritersLabelStands) {
  // The dialog and the read-out label the same button in different words, and neither keeps the
  // other's text. Both show 7, as the dialog stored it in the selected link.
  dialogs.inputs = {"7"};
  Click("k");
  EXPECT_EQ(Tip("k"), "Spring Constant: 7");
  app.DisplayLinkData(1);
  EXPECT_EQ(Tip("k"), "k: 7");
}

TEST_F(SettingsReadOut, OnePairOfInitialVelocityButtonsShows) {
  auto visible = [this](const char* key) { return Bar().Find(key)->Visible; };
  // Set beforehand to show that hiding a button and bringing it back keeps its label.
  Bar().SetToolTip("vxo", "Initial X-Velocity: 4");
  app.DisplayInitialNodeSettings(true);
  EXPECT_FALSE(visible("vxo") || visible("vyo"));
  EXPECT_TRUE(visible("direction") && visible("velocity"));
  app.DisplayInitialNodeSettings(false);
  EXPECT_TRUE(visible("vxo") && visible("vyo"));
  EXPECT_FALSE(visible("direction") || visible("velocity"));
  EXPECT_EQ(Tip("vxo"), "Initial X-Velocity: 4");
}

TEST_F(SettingsReadOut, PickingANodeOrLinkWithTheMouseReadsItOut) {
  Kelvane fresh;  // with its own read-out
  fresh.ui.picS.canvas = &canvas;
  fresh.ui.picS.Width = 12000;
  fresh.ui.picS.Height = 4000;
  // A copy, so the switches set below leave the fixture's model alone. They are set on node 2 and
  // link 1, so a pressed button shows that the right one was picked.
  fresh.model = app.model;
  fresh.model.Nodes[2].Locked = true;
  fresh.model.Links[1].Barrier = true;
  picS_MouseMove(fresh, 0, 0, 3000, 1000);
  picS_MouseDown(fresh, 1, 0, 3000, 1000);  // node 2
  EXPECT_TRUE(fresh.ui.Toolbar2.Down("locked"));
  EXPECT_EQ(fresh.ui.Toolbar2.Find("mass")->ToolTipText, "Mass: 1");
  // The first press is released before the pointer moves on, so the press on the link is a pick of
  // its own. The midpoint lies between the ends at 1000 and 3000.
  picS_MouseUp(fresh, 1, 0, 3000, 1000);
  picS_MouseMove(fresh, 0, 0, 2000, 1000);
  picS_MouseDown(fresh, 1, 0, 2000, 1000);  // link 1 at its midpoint
  EXPECT_TRUE(fresh.ui.Toolbar2.Down("barrier"));
  EXPECT_EQ(fresh.ui.Toolbar2.Find("k")->ToolTipText, "k: 5");
}

}  // namespace
}  // namespace kelvane::testing
