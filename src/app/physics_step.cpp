#include "app/physics_step.h"

#include "app/count_panels.h"
#include "app/kelvane.h"
#include "model/physics.h"
#include "numbers/rounding.h"

namespace kelvane {

BoundaryRules ReadBoundaryRules(const Kelvane& app) {
  const MenuBar& menu = app.ui.menu;
  BoundaryRules r;
  r.radius = app.world.NodeRadius;
  r.floorLine = static_cast<double>(app.ui.picS.Height) - r.radius - 45;
  r.rightLine = static_cast<double>(app.ui.picS.Width) - r.radius - 45;
  r.bounce = app.world.Bounce;
  r.friction = app.world.Friction;
  r.removeAtFloor = !menu.mnuPersistentFireworks.Checked && app.ui.timerFireWorks.Enabled;
  r.ceiling = menu.mnuCeiling.Checked;
  r.walls = menu.mnuWalls.Checked;
  r.reverseModel = menu.mnuReverseModel.Checked;
  return r;
}

void BarrierTest(Kelvane& app, int32_t& PX, int32_t& PY, float& Vx, float& Vy, float& /*tt*/) {
  float d = 0;
  const int32_t radius = app.world.NodeRadius;
  if (TestBarriers(app.model, CollectBarriers(app.model, radius, 1, UBound(app.model.Links)), radius,
                   app.world.Bounce, PX, PY, Vx, Vy, d, true))
    app.ui.StatusBar1.Panel(5) = app.Text(d);
}

void CalculatePositions(Kelvane& app) {
  World& world = app.world;
  RunState& run = app.run;
  const MenuBar& menu = app.ui.menu;

  // 1. Step values.
  StepOptions o;
  o.dt = app.ui.Toolbar1.Down("slow") ? 0.005f : sng(world.TimeInterval / 1000.0);
  o.g = sng(world.Gravity * 10000.0);
  o.w = world.DeltaAngle;

  // 2. Initial velocities, at the start of a run.
  if (run.AnimationTime == 0 && run.StartPending) {
    run.StartPending = false;
    ApplyInitialVelocities(app.model, menu.mnuUseDirectional.Checked);
  }

  // 3. Clock.
  run.AnimationTime = sng(run.AnimationTime + static_cast<double>(o.dt) * run.TimeDirection);

  // 4. Phase angle manager, except on every hundredth step. A step length of
  // 0 counts no steps, so the picture is redrawn as on an ordinary step.
  if (menu.mnuDisplayAngleManager.Checked) {
    const bool hundredth = o.dt != 0 && ToLong(run.AnimationTime / static_cast<double>(o.dt)) % 100 == 0;
    if (!hundredth) app.DrawPhaseManager(sng(static_cast<double>(o.w) * run.AnimationTime));
  }

  // 5. Time panel.
  ShowAnimationTime(app);

  // 6. to 8. Forces and the node pass.
  o.time = run.AnimationTime;
  o.rotationFactor = run.RotationFactor;
  o.viscosity = world.Viscosity;
  o.wind = world.LeftWind;
  o.animate = app.ui.Toolbar1.Down("animation");
  o.allowZero = menu.mnuAllowZero.Checked;
  o.barriers = !menu.mnuIgnoreBarriers.Checked;
  o.plotPath = menu.mnuDisplayPath.Checked;
  if (menu.mnuRandom.Checked && run.CycleCount % 10 == 0) o.recolour = app.platform.random;
  o.edges = ReadBoundaryRules(app);
  const StepReport report = MoveNodes(app.model, o, app.sel.iSel);
  if (report.pathPoint) app.redraw->PathPoint(app, report.pathX, report.pathY, report.pathColor);
  // The barrier report is the last distance of the step; it is written once.
  if (report.barrierReport) app.ui.StatusBar1.Panel(5) = app.Text(report.barrierDistance);

  // 9. Redraw, and 10. after a wall contact the clock runs the other way.
  app.DisplayScene(-1, -1);
  if (report.wallContact) run.TimeDirection = -run.TimeDirection;
}

}  // namespace kelvane
