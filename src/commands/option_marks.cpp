#include "commands/option_marks.h"

#include "app/kelvane.h"
#include "numbers/rounding.h"
#include "shell/layout.h"
#include "shell/window_place.h"

namespace kelvane {

namespace {

// Flips the mark and returns its new state.
bool Toggle(MenuItem& item) {
  item.Checked = !item.Checked;
  return item.Checked;
}

}  // namespace

void mnuAllowZero_Click(Kelvane& app) {
  Toggle(app.ui.menu.mnuAllowZero);
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
}

void mnuAllowSprites_Click(Kelvane& app) { Toggle(app.ui.menu.mnuAllowSprites); }
void mnuCannonBallFocus_Click(Kelvane& app) { Toggle(app.ui.menu.mnuCannonBallFocus); }

// The fireworks clock runs with the mark; it acts only while the animation runs.
void mnuDisplayFireWorks_Click(Kelvane& app) {
  app.ui.timerFireWorks.Enabled = Toggle(app.ui.menu.mnuDisplayFireWorks);
}

void mnuPersistentFireworks_Click(Kelvane& app) { Toggle(app.ui.menu.mnuPersistentFireworks); }
void mnuIgnoreBarriers_Click(Kelvane& app) { Toggle(app.ui.menu.mnuIgnoreBarriers); }
void mnuWalls_Click(Kelvane& app) { Toggle(app.ui.menu.mnuWalls); }
void mnuCeiling_Click(Kelvane& app) { Toggle(app.ui.menu.mnuCeiling); }
void mnuAutoResume_Click(Kelvane& app) { Toggle(app.ui.menu.mnuAutoResume); }
void mnuApplyChanges_Click(Kelvane& app) { Toggle(app.ui.menu.mnuApplyChanges); }

// Only the labelling of the initial-velocity buttons changes; the nodes'
// values stay as they are.
void mnuUseDirectional_Click(Kelvane& app) { app.DisplayInitialNodeSettings(Toggle(app.ui.menu.mnuUseDirectional)); }

void mnuReverseModel_Click(Kelvane& app) { Toggle(app.ui.menu.mnuReverseModel); }
void mnuAutoWindowSize_Click(Kelvane& app) { Toggle(app.ui.menu.mnuAutoWindowSize); }

void mnuDisplayTitle_Click(Kelvane& app) {
  Toggle(app.ui.menu.mnuDisplayTitle);
  app.DisplayScene(-1, -1);
}

void mnuAllowGrid_Click(Kelvane& app) {
  Toggle(app.ui.menu.mnuAllowGrid);
  app.DisplayScene(-1, -1);
}

void mnuUseRandom_Click(Kelvane& app) { Toggle(app.ui.menu.mnuUseRandom); }
void mnuRandom_Click(Kelvane& app) { Toggle(app.ui.menu.mnuRandom); }

void mnuDisplayBrowser_Click(Kelvane& app) {
  const bool on = Toggle(app.ui.menu.mnuDisplayBrowser);
  app.ui.Frame1.Visible = on;
  app.ui.HScroll1.Visible = on;
  Form_Resize(app);
}

// Checked: the node-path window, created when it is not there, below the
// main window, half its size; unchecked: hidden, still there. Below a
// window near the foot of its screen it would open out of sight: it is
// moved into the room of the screen that holds the main window.
void mnuDisplayPath_Click(Kelvane& app) {
  PathWindow& path = app.ui.frmPath;
  if (!Toggle(app.ui.menu.mnuDisplayPath)) {
    path.window.Visible = false;
    return;
  }
  path.Loaded = true;
  const FormWindow& main = app.ui.frmMain;
  const float width = main.Width / 2, height = main.Height / 2;
  const ScreenArea room = RoomFor(app.platform.screen, main.Left, main.Top, main.Width, main.Height);
  const WindowPlace at = PlaceInside(room, main.Left + main.Width / 4, main.Top + main.Height + 100, width, height);
  path.window.Move(sng(at.Left), sng(at.Top), width, height);
  path.window.Visible = true;
}

void mnuDisplayAngleManager_Click(Kelvane& app) {
  app.ui.picPhase.Visible = Toggle(app.ui.menu.mnuDisplayAngleManager);
  Form_Resize(app);
}

}  // namespace kelvane
