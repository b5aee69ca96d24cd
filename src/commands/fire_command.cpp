/*
 * Passes the shot to the model and, when none was fired, leaves the focus and the picture alone.
 */
#include "commands/fire_command.h"

#include "app/kelvane.h"
#include "app/new_items.h"
#include "model/shooter.h"

namespace kelvane {

void mnuFire_Click(Kelvane& app) {
  int32_t& iSel = app.sel.iSel;
  if (!FireShooter(app.model, iSel, app.run, app.ui.Timer1.Enabled, app.world, NewNodeColouring(app))) return;
  // iSel is a reference to the live selection, so this selects the ball; it relies on the shot
  // occupying the last slot.
  if (app.ui.menu.mnuCannonBallFocus.Checked) iSel = UBound(app.model.Nodes);
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
}

}  // namespace kelvane
