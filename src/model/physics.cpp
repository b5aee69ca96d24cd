#include "model/physics.h"

#include <cmath>
#include <vector>

#include "app/count_panels.h"
#include "app/kelvane.h"
#include "model/boundaries.h"
#include "model/geometry.h"
#include "numbers/rounding.h"

// Every expression is evaluated in double and stored as float (sng); node
// positions are stored as the nearest integer, ties to even (ToLong). The
// order of the sums is that of the model's definition, since floating-point
// sums depend on it.

namespace kelvane {

namespace {

constexpr double kDegree = 0.01745;  // degrees to radians, as the model defines it

bool NodeExists(const Model& m, int32_t n) { return InTable(m.Nodes, n); }

void ApplyInitialVelocities(Kelvane& app) {
  const bool directional = app.ui.menu.mnuUseDirectional.Checked;
  for (size_t i = 1; i < app.model.Nodes.size(); ++i) {
    NodeRecord& n = app.model.Nodes[i];
    if (!n.Used) continue;
    if (!directional) {
      n.Vx = sng(n.Vxo * 1000.0);
      n.Vy = sng(n.Vyo * 1000.0);
      continue;
    }
    // Vxo is the direction in degrees, Vyo the speed; screen y grows downwards.
    const double a = std::nearbyint(static_cast<double>(n.Vxo));
    const float v = sng(n.Vyo * 1000.0);
    const float C = sng(std::fabs(std::cos(a * kDegree)));
    const float S = sng(std::fabs(std::sin(a * kDegree)));
    const float cv = sng(static_cast<double>(C) * v);
    const float sv = sng(static_cast<double>(S) * v);
    if (a < 90) {
      n.Vx = cv;
      n.Vy = -sv;
    } else if (a < 180) {
      n.Vx = -cv;
      n.Vy = -sv;
    } else if (a < 270) {
      n.Vx = -cv;
      n.Vy = sv;
    } else if (a < 360) {
      n.Vx = cv;
      n.Vy = sv;
    }
  }
}

void AddTo(float& field, double amount) { field = sng(field + amount); }

// What one look at every node tells the step: whether any node rotates, and
// which nodes attract others. No step changes these fields, so the answers
// hold for the whole step.
struct NodeSurvey {
  bool anyRotation = false;
  std::vector<int32_t> attracting;
};

NodeSurvey SurveyNodes(const Model& m) {
  NodeSurvey survey;
  for (size_t k = 0; k < m.Nodes.size(); ++k) {
    const NodeRecord& n = m.Nodes[k];
    survey.anyRotation |= n.Rotate != 0;
    if (k > 0 && n.Gravity != 0) survey.attracting.push_back(static_cast<int32_t>(k));
  }
  return survey;
}

// Each node is pushed by the other end's Rotate, across the link.
void RotationForces(Model& m, float K) {
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    const LinkRecord& l = m.Links[j];
    if (!l.Used || !NodeExists(m, l.N1) || !NodeExists(m, l.N2)) continue;
    NodeRecord& a = m.Nodes[l.N1];
    NodeRecord& b = m.Nodes[l.N2];
    const double R1 = a.Rotate, R2 = b.Rotate;
    // With no rotation at either end every term is zero and adds nothing.
    if (R1 == 0 && R2 == 0) continue;
    const float dx = DiffF(a.X, b.X);
    const float dy = DiffF(a.Y, b.Y);
    if (std::fabs(dx) < 50) {
      if (dy < 0) {
        AddTo(a.Fx, R2 * K);
        AddTo(b.Fx, -R1 * K);
      } else {
        AddTo(a.Fx, -R2 * K);
        AddTo(b.Fx, R1 * K);
      }
      continue;
    }
    if (std::fabs(dy) < 50) {
      if (dx < 0) {
        AddTo(a.Fy, -R2 * K);
        AddTo(b.Fy, R1 * K);
      } else {
        AddTo(a.Fy, R2 * K);
        AddTo(b.Fy, -R1 * K);
      }
      continue;
    }
    // The angle is stored as a single, its cosine and sine taken in double
    // (a float argument would pick the single-precision overloads).
    const float angle = sng(std::atan(std::fabs(static_cast<double>(dy) / dx)));
    const double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
    // Signs of the four terms (N1 Fx, N1 Fy, N2 Fx, N2 Fy) by quadrant.
    const int sx = dy < 0 ? 1 : -1;   // N1 Fx sign
    const int sy = dx < 0 ? -1 : 1;   // N1 Fy sign
    AddTo(a.Fx, sx * R2 * c * K);
    AddTo(a.Fy, sy * R2 * s * K);
    AddTo(b.Fx, -sx * R1 * c * K);
    AddTo(b.Fy, -sy * R1 * s * K);
  }
}

// The slots of the first and last used barrier links (0 when there is none).
struct BarrierRange {
  int32_t first = 0, last = 0;
};

BarrierRange SpringForces(Model& m, float w, float time, bool animate, bool allowZero) {
  BarrierRange barriers;
  const int32_t ub = UBound(m.Links);
  const double phase = static_cast<double>(w) * time;
  const float swing = sng(std::fabs(phase));
  for (int32_t j = 1; j <= ub; ++j) {
    LinkRecord& l = m.Links[j];
    if (!l.Used) continue;
    if (l.Barrier) {
      if (barriers.first == 0) barriers.first = j;
      barriers.last = j;
    }
    if (!NodeExists(m, l.N1) || !NodeExists(m, l.N2)) continue;
    NodeRecord& a = m.Nodes[l.N1];
    NodeRecord& b = m.Nodes[l.N2];
    const float ddx = DiffF(a.X, b.X);
    const float ddy = DiffF(a.Y, b.Y);
    const float L = sng(std::sqrt(static_cast<double>(ddx) * ddx + static_cast<double>(ddy) * ddy));
    l.CurrentLength = L;
    float s = 1.0f;
    if (l.Animator && animate && sng(l.Angle * kDegree) < swing)
      s = sng(l.Force * std::sin(phase - l.Angle * kDegree) + 1.0);
    const float F = sng((L - static_cast<double>(s) * l.RestLength) * l.k * 100.0);
    // The force -F * d / L on N1 and +F * d / L on N2, d pointing from N2 to
    // N1: whatever the signs of F and d, N1 gains -(d / L * F) and N2 loses
    // it. A sum of two floats rounds the same in float as in double rounded
    // to float, so the sums are taken in float.
    float tx = 0, ty = 0;
    if (L != 0) {
      tx = sng(-(ddx / static_cast<double>(L) * F));
      ty = sng(-(ddy / static_cast<double>(L) * F));
    } else if (allowZero) {
      tx = sng(-(ddx / 10.0 * F));
      ty = sng(-(ddy / 10.0 * F));
    }
    a.Fx = a.Fx + tx;
    b.Fx = b.Fx - tx;
    a.Fy = a.Fy + ty;
    b.Fy = b.Fy - ty;
  }
  return barriers;
}

void Attract(Model& m, const std::vector<int32_t>& attracting, int32_t i) {
  NodeRecord& n = m.Nodes[i];
  for (int32_t k : attracting) {
    const NodeRecord& o = m.Nodes[k];
    if (k == i || !o.Used) continue;
    const float ddx = DiffF(n.X, o.X);
    const float ddy = DiffF(n.Y, o.Y);
    const float r = sng(std::sqrt(static_cast<double>(ddx) * ddx + static_cast<double>(ddy) * ddy));
    if (r == 0) continue;
    const double q = r / 10000.0;
    const float gx = sng((ddx / static_cast<double>(r) * o.Gravity) / (q * q));
    const float gy = sng((ddy / static_cast<double>(r) * o.Gravity) / (q * q));
    n.Fx = sng(n.Fx - gx * 10.0);
    n.Fy = sng(n.Fy - gy * 10.0);
  }
}

// Velocity and position from the collected force. A node without a usable
// mass (0 or not a number) is not accelerated; a node whose velocity is no
// longer a finite number stops where it is.
void Integrate(NodeRecord& n, float dt, float g) {
  const bool massless = !(n.Mass != 0) || std::isnan(n.Mass);
  // Dividing by a mass of 1 changes nothing, and most nodes have it.
  const bool unit = n.Mass == 1;
  const double ax = massless ? 0.0 : unit ? n.Fx : n.Fx / static_cast<double>(n.Mass);
  const double ay = massless ? 0.0 : unit ? n.Fy : n.Fy / static_cast<double>(n.Mass);
  const float vx = massless ? n.Vx : sng(n.Vx + ax * dt);
  const float vy = massless ? n.Vy : sng(n.Vy + (ay + g) * dt);
  if (!std::isfinite(vx) || !std::isfinite(vy)) {
    n.Vx = 0;
    n.Vy = 0;
    return;
  }
  n.Vx = vx;
  n.Vy = vy;
  const double dt2 = static_cast<double>(dt) * dt;
  // Fx * 0.5 / Mass is exactly half of Fx / Mass: halving commutes with rounding.
  const double hx = ax * 0.5;
  const double hy = ay * 0.5;
  n.X = ToLong(n.X + static_cast<double>(dt) * n.Vx + dt2 * hx);
  n.Y = ToLong(n.Y + static_cast<double>(dt) * n.Vy + dt2 * hy);
}

}  // namespace

void CalculatePositions(Kelvane& app) {
  Model& m = app.model;
  World& world = app.world;
  RunState& run = app.run;
  const MenuBar& menu = app.ui.menu;

  // 1. Step values.
  const float dt = app.ui.Toolbar1.Down("slow") ? 0.005f : sng(world.TimeInterval / 1000.0);
  const float g = sng(world.Gravity * 10000.0);
  const float w = world.DeltaAngle;

  // 2. Initial velocities, at the start of a run.
  if (run.AnimationTime == 0 && run.StartPending) {
    run.StartPending = false;
    ApplyInitialVelocities(app);
  }

  // 3. Clock.
  run.AnimationTime = sng(run.AnimationTime + static_cast<double>(dt) * run.TimeDirection);

  // 4. Phase angle manager, except on every hundredth step. A step length of
  // 0 counts no steps, so the picture is redrawn as on an ordinary step.
  if (menu.mnuDisplayAngleManager.Checked) {
    const bool hundredth = dt != 0 && ToLong(run.AnimationTime / static_cast<double>(dt)) % 100 == 0;
    if (!hundredth) app.DrawPhaseManager(sng(static_cast<double>(w) * run.AnimationTime));
  }

  // 5. Time panel.
  ShowAnimationTime(app);

  // 6. and 7. Link forces.
  const NodeSurvey survey = SurveyNodes(m);
  // Without any rotation every rotation term is zero and would add nothing.
  if (survey.anyRotation) RotationForces(m, run.RotationFactor);
  const BarrierRange barrierRange =
      SpringForces(m, w, run.AnimationTime, app.ui.Toolbar1.Down("animation"), menu.mnuAllowZero.Checked);
  const bool barriersActive = !menu.mnuIgnoreBarriers.Checked;
  const BarrierSet barriers = barriersActive && barrierRange.first != 0
                                  ? CollectBarriers(m, world.NodeRadius, barrierRange.first, barrierRange.last)
                                  : BarrierSet{};

  // 8. Node pass.
  const BoundaryRules rules = ReadBoundaryRules(app);
  // Kept from step to step so that its buffers are not allocated again.
  static thread_local WallContacts walls;
  walls.Reset();
  const bool recolour = menu.mnuRandom.Checked && run.CycleCount % 10 == 0;
  const std::vector<int32_t>& attracting = survey.attracting;
  const float viscosity = world.Viscosity, wind = world.LeftWind;
  // The barrier report is the last distance of the step; it is written once.
  bool barrierReport = false;
  float barrierDistance = 0;

  const int32_t ub = UBound(m.Nodes);
  // The last node the barrier test will see: used and free now, it stays so
  // until its own turn.
  int32_t lastTested = 0;
  if (barriersActive)
    for (int32_t i = ub; i >= 1 && lastTested == 0; --i)
      if (m.Nodes[i].Used && !m.Nodes[i].Locked) lastTested = i;
  for (int32_t i = 1; i <= ub; ++i) {
    if (!m.Nodes[i].Used) continue;
    if (recolour) m.Nodes[i].color = GetRandomColor(*app.platform.random);
    // A locked node keeps collecting the link forces until it is unlocked.
    if (m.Nodes[i].Locked) continue;
    if (!attracting.empty()) Attract(m, attracting, i);
    {
      NodeRecord& n = m.Nodes[i];
      // Without viscosity and wind these terms are zero. (A velocity that is
      // not a finite number stops the node below either way.)
      if (viscosity != 0 || wind != 0) {
        n.Fx = sng(n.Fx - static_cast<double>(viscosity) * n.Vx * 10 + wind * 1000.0);
        n.Fy = sng(n.Fy - static_cast<double>(n.Vy) * viscosity * 10);
      }
      Integrate(n, dt, g);
    }
    ApplyEdges(m, app.sel.iSel, rules, walls, i);
    NodeRecord& n = m.Nodes[i];
    if (barriersActive) {
      float d = 0;
      // Only the last tested node's distance is ever shown.
      if (TestBarriers(m, barriers, rules.radius, rules.bounce, n.X, n.Y, n.Vx, n.Vy, d, i == lastTested,
                       walls.touched)) {
        barrierReport = true;
        barrierDistance = d;
      }
    }
    walls.NodeMoved(m, rules, i);
    n.Fx = 0;
    n.Fy = 0;
    if (menu.mnuDisplayPath.Checked && i == app.sel.iSel)
      app.redraw->PathPoint(app, sng(n.X / 2.0), sng(n.Y / 2.0), n.color);
  }
  walls.FinishMarks(m);
  if (barrierReport) app.ui.StatusBar1.Panel(5) = app.Text(barrierDistance);

  // 9. Redraw, and 10. after a wall contact the clock runs the other way.
  app.DisplayScene(-1, -1);
  if (walls.touched) run.TimeDirection = -run.TimeDirection;
}

}  // namespace kelvane
