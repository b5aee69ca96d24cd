/*
 * Advances the animation by one step per timer tick and lets the "start" button switch that timer.
 * The two handlers meet in Timer1.Enabled and run.SingleStep: the tick reads the flag to decide
 * whether it was the last one.
 */
#include "app/clock.h"

#include <cstdint>

#include "app/kelvane.h"
#include "app/physics_step.h"
#include "numbers/number_text.h"

namespace kelvane {

void Timer1_Timer(Kelvane& app) {
  // The count wraps round instead of overflowing after 2^31 ticks.
  app.run.CycleCount = static_cast<int32_t>(static_cast<uint32_t>(app.run.CycleCount) + 1u);
  app.ui.StatusBar1.Panel(3) = "Cycles: " + IntText(app.run.CycleCount);
  CalculatePositions(app);
  // In single-step mode the tick switches off its own timer, so one step runs.
  if (app.run.SingleStep) app.ui.Timer1.Enabled = false;
}

void StartStop(Kelvane& app) {
  Toolbar& bar = app.ui.Toolbar1;
  if (bar.Down("start")) {
    app.ui.Timer1.Enabled = true;
    // A flag left over from a single step would stop the clock again after its first tick.
    app.run.SingleStep = false;
    bar.SetToolTip("start", "Stop");
  } else {
    bar.SetToolTip("start", "Start");
    app.ui.Timer1.Enabled = false;
  }
}

}  // namespace kelvane
