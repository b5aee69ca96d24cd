#include "model/physics.h"

#include <cmath>
#include <vector>

#include "model/boundaries.h"
#include "model/geometry.h"
#include "model/node_lanes.h"
#include "model/spring_forces.h"
#include "numbers/rounding.h"

// Every expression is evaluated in double and stored as float (sng); node
// positions are stored as the nearest integer, ties to even (ToLong). The
// order of the sums is that of the model's definition, since floating-point
// sums depend on it.

namespace kelvane {

namespace {

bool NodeExists(const Model& m, int32_t n) { return InTable(m.Nodes, n); }

}  // namespace

void ApplyInitialVelocities(Model& m, bool directional) {
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    NodeRecord& n = m.Nodes[i];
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

namespace {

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

StepReport MoveNodes(Model& m, const StepOptions& o, int32_t& iSel) {
  StepReport report;
  // 6. and 7. Link forces.
  const NodeSurvey survey = SurveyNodes(m);
  // Without any rotation every rotation term is zero and would add nothing.
  if (survey.anyRotation) RotationForces(m, o.rotationFactor);
  SpringInputs springs;
  springs.phase = static_cast<double>(o.w) * o.time;
  springs.swing = sng(std::fabs(springs.phase));
  springs.animate = o.animate;
  springs.allowZero = o.allowZero;
  const BarrierRange barrierRange = SpringForces(m, springs);
  const BarrierSet barriers = o.barriers && barrierRange.first != 0
                                  ? CollectBarriers(m, o.edges.radius, barrierRange.first, barrierRange.last)
                                  : BarrierSet{};

  // 8. Node pass.
  const BoundaryRules& rules = o.edges;
  // Kept from step to step so that its buffers are not allocated again.
  static thread_local WallContacts walls;
  walls.Reset();
  const std::vector<int32_t>& attracting = survey.attracting;
  const float dt = o.dt, g = o.g, viscosity = o.viscosity, wind = o.wind;

  const int32_t ub = UBound(m.Nodes);
  // The last node the barrier test will see: used and free now, it stays so
  // until its own turn.
  int32_t lastTested = 0;
  if (o.barriers)
    for (int32_t i = ub; i >= 1 && lastTested == 0; --i)
      if (m.Nodes[i].Used && !m.Nodes[i].Locked) lastTested = i;
  // Without attraction, a node's motion depends only on its own record
  // until its turn, which only a wall contact of an earlier node changes:
  // the motion of the next nodes is worked out ahead in SIMD lanes and
  // taken unless such a contact came between.
  const int32_t lanes = attracting.empty() ? static_cast<int32_t>(MotionLanes()) : 0;
  const MotionInputs motion{dt, g, viscosity, wind};
  NodeMotion ahead;
  int32_t aheadFirst = 0, aheadEnd = 0;  // the slots the lanes hold
  for (int32_t i = 1; i <= ub; ++i) {
    if (!m.Nodes[i].Used) continue;
    if (o.recolour) m.Nodes[i].color = GetRandomColor(*o.recolour);
    // A locked node keeps collecting the link forces until it is unlocked.
    if (m.Nodes[i].Locked) continue;
    if (!attracting.empty()) Attract(m, attracting, i);
    {
      NodeRecord& n = m.Nodes[i];
      if (lanes != 0 && i >= aheadEnd && ub - i + 1 >= lanes) {
        MoveAhead(&n, motion, ahead);
        aheadFirst = i;
        aheadEnd = i + lanes;
      }
      if (i < aheadEnd && ahead.plain[i - aheadFirst]) {
        const int32_t e = i - aheadFirst;
        n.Vx = ahead.vx[e];
        n.Vy = ahead.vy[e];
        n.X = ahead.x[e];
        n.Y = ahead.y[e];
      } else {
        // Without viscosity and wind these terms are zero. (A velocity that
        // is not a finite number stops the node below either way.)
        if (viscosity != 0 || wind != 0) {
          n.Fx = sng(n.Fx - static_cast<double>(viscosity) * n.Vx * 10 + wind * 1000.0);
          n.Fy = sng(n.Fy - static_cast<double>(n.Vy) * viscosity * 10);
        }
        Integrate(n, dt, g);
      }
      if (rules.walls && (n.X <= rules.radius || n.X >= rules.rightLine)) aheadEnd = 0;
    }
    ApplyEdges(m, iSel, rules, walls, i);
    NodeRecord& n = m.Nodes[i];
    if (o.barriers) {
      float d = 0;
      // Only the last tested node's distance is ever shown.
      if (TestBarriers(m, barriers, rules.radius, rules.bounce, n.X, n.Y, n.Vx, n.Vy, d, i == lastTested,
                       walls.touched)) {
        report.barrierReport = true;
        report.barrierDistance = d;
      }
    }
    walls.NodeMoved(m, rules, i);
    n.Fx = 0;
    n.Fy = 0;
    if (o.plotPath && i == iSel) {
      report.pathPoint = true;
      report.pathX = sng(n.X / 2.0);
      report.pathY = sng(n.Y / 2.0);
      report.pathColor = n.color;
    }
  }
  walls.FinishMarks(m);
  report.wallContact = walls.touched;
  return report;
}

}  // namespace kelvane
