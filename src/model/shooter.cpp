#include "model/shooter.h"

#include <cmath>

#include "app/kelvane.h"
#include "model/geometry.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// A node index that names an existing slot other than slot 0, which is never
// a node. Indexes kept from a larger table (a cleared model, a smaller
// project) name nothing.
bool NamesNode(const Model& m, int32_t i) { return i >= 1 && InTable(m.Nodes, i); }

bool IsShooter(const Model& m, int32_t i) { return NamesNode(m, i) && m.Nodes[i].Res1 != -1; }

// A shooter fired by the scan: it takes the shot over from the shooter whose
// trigger it is, so a chain hands on to higher-numbered shooters only.
int32_t HandOn(const Model& m, int32_t shooter) {
  const int32_t ub = UBound(m.Nodes);
  for (int32_t k = 1; k <= ub; ++k)
    if (m.Nodes[k].Used && m.Nodes[k].Res1 == shooter) shooter = k;
  return shooter;
}

// The ball leaves along the line from the trigger through the shooter at ten
// times their distance per second; without a trigger (or with one that names
// no slot) at the default velocity and direction.
void Aim(const Kelvane& app, ConstNodeRef s, NodeRef ball) {
  float a = app.world.ShooterDirection;
  float v = app.world.ShooterVelocity;
  if (s.Res1 >= 1 && InTable(app.model.Nodes, s.Res1)) {
    ConstNodeRef t = app.model.Nodes[s.Res1];
    // Far-apart nodes: dx * dx alone can pass 32 bits.
    const double dx = static_cast<double>(s.X) - t.X;
    const double dy = static_cast<double>(s.Y) - t.Y;
    a = GetVectorAngle(static_cast<float>(dx), static_cast<float>(dy));
    v = sng(10 * std::sqrt(dx * dx + dy * dy));
  }
  ball.Vx = sng(static_cast<double>(v) * std::cos(static_cast<double>(a)));
  ball.Vy = sng(-(static_cast<double>(v) * std::sin(static_cast<double>(a))));
}

}  // namespace

void mnuFire_Click(Kelvane& app) {
  Model& m = app.model;
  int32_t& iSel = app.sel.iSel;
  const int32_t last = NamesNode(m, app.run.LastShooter) ? app.run.LastShooter : 0;
  // The last shooter takes over a selection that is no shooter, even when
  // the animation is stopped and nothing is fired.
  if (!IsShooter(m, iSel) && last > 0) iSel = last;
  if (iSel == -1 || !app.ui.Timer1.Enabled) return;
  if (!IsShooter(m, iSel)) return;
  app.run.LastShooter = iSel;
  iSel = HandOn(m, iSel);

  ConstNodeRef s = m.Nodes[iSel];
  NodeRecord ball = NewNode(app, s.X, s.Y);
  Aim(app, s, ball);
  m.Nodes.push_back(std::move(ball));
  if (app.ui.menu.mnuCannonBallFocus.Checked) iSel = UBound(m.Nodes);
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
}

}  // namespace kelvane
