/*
 * Adds fireworks to the model while the animation clock runs, then redraws and reports the burst;
 * ticks that arrive while Timer1 is off change nothing.
 */
#include "app/fireworks_clock.h"

#include <string>

#include "app/clear_animation.h"
#include "app/kelvane.h"
#include "app/new_items.h"
#include "model/fireworks.h"

namespace kelvane {

void timerFireWorks_Timer(Kelvane& app) {
  if (!app.ui.Timer1.Enabled) return;
  RandomSource& random = *app.platform.random;
  const BurstCentre c = FireworksCentre(random, app.ui.picS.Width, app.ui.picS.Height);
  // Clearing comes before the new burst, or the ring just made would be wiped with the old nodes.
  // The test looks at the highest slot index, so unused slots count too.
  if (UBound(app.model.Nodes) > kFireworksMostSlots) ClearAnimation(app);

  const Burst last = FireworksTick(app.model, app.run.FireworksTick, random, NewNodeColouring(app), c);

  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
  app.ui.StatusBar1.Panel(5) = "Node ring created (" + std::to_string(last.n) + " : " + std::to_string(last.R) + ")";
}

}  // namespace kelvane
