#include "model/physics.h"

#include <cmath>
#include <vector>

#include "model/boundaries.h"
#include "model/node_pass.h"
#include "model/spring_forces.h"
#include "numbers/rounding.h"

// Every expression is evaluated in double and stored as float (sng); node
// positions are stored as the nearest integer, ties to even (ToLong). The
// order of the sums is that of the model's definition, since floating-point
// sums depend on it.

namespace kelvane {

void ApplyInitialVelocities(Model& m, bool directional) {
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    NodeRef n = m.Nodes[i];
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

bool NodeExists(const Model& m, int32_t n) { return InTable(m.Nodes, n); }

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
  const size_t count = m.Nodes.size();
  const float* rotate = m.Nodes.columns().Rotate.data();
  const float* gravity = m.Nodes.columns().Gravity.data();
  for (size_t k = 0; k < count; ++k) survey.anyRotation |= rotate[k] != 0;
  for (size_t k = 1; k < count; ++k)
    if (gravity[k] != 0) survey.attracting.push_back(static_cast<int32_t>(k));
  return survey;
}

// Each node is pushed by the other end's Rotate, across the link.
void RotationForces(Model& m, float K) {
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    ConstLinkRef l = m.Links[j];
    if (!l.Used || !NodeExists(m, l.N1) || !NodeExists(m, l.N2)) continue;
    NodeRef a = m.Nodes[l.N1];
    NodeRef b = m.Nodes[l.N2];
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
  NodePass(m, o, survey.attracting, barriers, iSel, report);
  return report;
}

}  // namespace kelvane
