#include "model/shooter.h"

#include <cmath>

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
void Aim(const Model& m, const World& world, ConstNodeRef s, NodeRef ball) {
  float a = world.ShooterDirection;
  float v = world.ShooterVelocity;
  if (s.Res1 >= 1 && InTable(m.Nodes, s.Res1)) {
    ConstNodeRef t = m.Nodes[s.Res1];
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

bool FireShooter(Model& m, int32_t& iSel, RunState& run, bool running, const World& world,
                 const NodeColouring& colouring) {
  const int32_t last = NamesNode(m, run.LastShooter) ? run.LastShooter : 0;
  // The last shooter takes over a selection that is no shooter, even when
  // the animation is stopped and nothing is fired.
  if (!IsShooter(m, iSel) && last > 0) iSel = last;
  if (iSel == -1 || !running) return false;
  if (!IsShooter(m, iSel)) return false;
  run.LastShooter = iSel;
  iSel = HandOn(m, iSel);

  ConstNodeRef s = m.Nodes[iSel];
  NodeRecord ball = NewNode(colouring, s.X, s.Y);
  Aim(m, world, s, ball);
  m.Nodes.push_back(std::move(ball));
  return true;
}

}  // namespace kelvane
