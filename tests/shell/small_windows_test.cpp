/*
 * Drives the About window, the menu commands and the node path window through the program's own
 * handlers and checks the state they leave in the controls. The path tests share a fixture that
 * selects one node and marks the path window as open, so a call of CalculatePositions reaches a
 * recording canvas. They compare the calls recorded there, which makes the order of stepping,
 * clicking and closing part of what is tested.
 */
#include <gmock/gmock.h>

#include "app/kelvane.h"
#include "commands/menu_commands.h"
#include "fakes/recording_canvas.h"
#include "app/physics_step.h"
#include "fakes/model_builder.h"
#include "shell/about_window.h"
#include "shell/path_window.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

TEST(AboutWindow, OpensModalCentredOverTheMainWindowWithTheVersion) {
  Kelvane app;
  app.ui.frmMain.Move(1200, 1200, 14400, 5000);
  MenuItemClick(app, "mnuAbout");
  const AboutWindow& about = app.ui.frmAbout;
  EXPECT_TRUE(about.Loaded);
  EXPECT_TRUE(about.window.Visible);
  EXPECT_EQ(about.window.Width, 6615);
  EXPECT_EQ(about.window.Height, 2620);
  // Half the spare room on both axes: 1200 + (14400 - 6615) / 2 = 5092.5 and 1200 + (5000 - 2620)
  // / 2 = 2390.
  EXPECT_EQ(about.window.Left, 5092.5f);
  EXPECT_EQ(about.window.Top, 2390);
  EXPECT_EQ(about.lblStatus.Caption, std::string(AboutStatusText()));
  EXPECT_THAT(about.lblStatus.Caption, ::testing::EndsWith("    Version: 5.5.282"));
  EXPECT_GT(about.lblStatus.Caption.size(), std::string("    Version: 5.5.282").size());

  // Closed and opened again over a main window moved partly off the screen.
  frmAbout_Form_Unload(app);
  EXPECT_FALSE(about.Loaded);
  EXPECT_FALSE(about.window.Visible);
  app.ui.frmMain.Move(-9000, -100, 14400, 5000);
  mnuAbout_Click(app);
  // The same offsets as at the first opening, now from a negative corner: the result is not pulled
  // back onto the screen.
  EXPECT_EQ(about.window.Left, -9000 + 3892.5f);
  EXPECT_EQ(about.window.Top, -100 + 1190);
}

TEST(MenuCommands, TopMenusSeparatorsAndUnknownNamesDoNothing) {
  Kelvane app;
  AddNode(app, 100, 100);
  for (const auto& menu : MenuBar::Tree()) {
    MenuItemClick(app, (app.ui.menu.*menu.top).Name);
    for (auto entry : menu.entries)
      if ((app.ui.menu.*entry).Kind == MenuKind::Separator) MenuItemClick(app, (app.ui.menu.*entry).Name);
  }
  MenuItemClick(app, "no such item");
  // The node added at the start is the witness: a click that ran a command clearing or adding
  // nodes would change this count.
  EXPECT_EQ(UsedNodes(app.model), 1);
  EXPECT_FALSE(app.ui.frmAbout.Loaded);
}

class PathWindowTest : public ::testing::Test {
 protected:
  PathWindowTest() {
    app.redraw = &WindowRedraw();
    app.ui.picS.canvas = &scene;
    app.ui.frmPath.surface.canvas = &path;
    QuietWorld(app);
    app.world.Gravity = 1;
    node = AddNode(app, 1000, 2000);
    app.model.Nodes[node].color = 0x00FF00;
    app.sel.iSel = node;
    // Opens the window by state alone; the loaded flag, the visible flag and the menu mark are set
    // together because closing resets all three.
    app.ui.frmPath.Loaded = true;
    app.ui.frmPath.window.Visible = true;
    app.ui.menu.mnuDisplayPath.Checked = true;
  }
  Kelvane app;
  RecordingCanvas scene, path;
  int32_t node = 0;
};

TEST_F(PathWindowTest, TheStepPlotsTheSelectedNodeAtHalfScaleInItsColour) {
  CalculatePositions(app);
  // Read after the step, so the expected point is the node's new position, halved.
  ConstNodeRef n = app.model.Nodes[node];
  EXPECT_THAT(path.calls, ElementsAre(PointCall(n.X / 2.0f, n.Y / 2.0f, 0x00FF00)));
  EXPECT_FALSE(scene.calls.empty());  // the scene is drawn as before
}

TEST_F(PathWindowTest, AClickClearsItAndThePathGoesOn) {
  CalculatePositions(app);
  frmPath_Form_Click(app);
  CalculatePositions(app);
  ConstNodeRef n = app.model.Nodes[node];
  EXPECT_EQ(path.calls.size(), 3u);
  EXPECT_EQ(path.calls[1], ClearCall(0xFFFFFF));
  EXPECT_EQ(path.calls[2], PointCall(n.X / 2.0f, n.Y / 2.0f, 0x00FF00));
}

TEST_F(PathWindowTest, ClosingItUnchecksNodePathAndStopsThePlotting) {
  frmPath_Form_Unload(app);
  EXPECT_FALSE(app.ui.menu.mnuDisplayPath.Checked);
  EXPECT_FALSE(app.ui.frmPath.Loaded);
  EXPECT_FALSE(app.ui.frmPath.window.Visible);
  EXPECT_THAT(path.calls, ElementsAre(ClearCall(0xFFFFFF)));  // a window made later starts empty
  CalculatePositions(app);
  // Still only the clear made by closing; the step added no point.
  EXPECT_EQ(path.calls.size(), 1u);
}

}  // namespace
}  // namespace kelvane::testing
