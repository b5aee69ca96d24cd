#include "model/node_pass.h"

#include <cmath>

#include "model/geometry.h"
#include "model/node_lanes.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// The attracting nodes where they stand during the pass, in a few compact
// entries beside the records, so that every node's pull reads those instead
// of whole records. An entry follows its node after the node's own turn and
// after every wall contact, the only rule that moves other nodes.
class Attractors {
 public:
  Attractors(const Model& m, const std::vector<int32_t>& slots) {
    for (int32_t k : slots) {
      list_.push_back({k, 0, 0, m.Nodes[k].Gravity, false});
      Read(m, list_.back());
    }
  }
  bool empty() const { return list_.empty(); }

  // The pull of every other used attracting node on node i.
  void Pull(NodeRef n, int32_t i) const {
    for (const Entry& a : list_) {
      if (a.slot == i || !a.used) continue;
      const float ddx = DiffF(n.X, a.x);
      const float ddy = DiffF(n.Y, a.y);
      const float r = sng(std::sqrt(static_cast<double>(ddx) * ddx + static_cast<double>(ddy) * ddy));
      if (r == 0) continue;
      const double q = r / 10000.0;
      const float gx = sng((ddx / static_cast<double>(r) * a.gravity) / (q * q));
      const float gy = sng((ddy / static_cast<double>(r) * a.gravity) / (q * q));
      n.Fx = sng(n.Fx - gx * 10.0);
      n.Fy = sng(n.Fy - gy * 10.0);
    }
  }

  // After node i's turn; the turns come in index order.
  void Moved(const Model& m, int32_t i) {
    while (next_ < list_.size() && list_[next_].slot < i) ++next_;
    if (next_ < list_.size() && list_[next_].slot == i) Read(m, list_[next_]);
  }
  void Refresh(const Model& m) {
    for (Entry& a : list_) Read(m, a);
  }

 private:
  struct Entry {
    int32_t slot, x, y;
    float gravity;  // no rule changes it during a step
    bool used;
  };
  std::vector<Entry> list_;
  size_t next_ = 0;

  static void Read(const Model& m, Entry& a) {
    ConstNodeRef n = m.Nodes[a.slot];
    a.x = n.X;
    a.y = n.Y;
    a.used = n.Used;
  }
};

// Velocity and position from the collected force. A node without a usable
// mass (0 or not a number) is not accelerated; a node whose velocity is no
// longer a finite number stops where it is.
void Integrate(NodeRef n, float dt, float g) {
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

// Viscosity and wind, then the integration.
void Move(NodeRef n, const StepOptions& o) {
  // Without viscosity and wind these terms are zero. (A velocity that is not
  // a finite number stops the node below either way.)
  if (o.viscosity != 0 || o.wind != 0) {
    n.Fx = sng(n.Fx - static_cast<double>(o.viscosity) * n.Vx * 10 + o.wind * 1000.0);
    n.Fy = sng(n.Fy - static_cast<double>(n.Vy) * o.viscosity * 10);
  }
  Integrate(n, o.dt, o.g);
}

}  // namespace

void NodePass(Model& m, const StepOptions& o, const std::vector<int32_t>& attracting, const BarrierSet& barriers,
              int32_t& iSel, StepReport& report) {
  const BoundaryRules& rules = o.edges;
  // Kept from step to step so that its buffers are not allocated again.
  static thread_local WallContacts walls;
  walls.Reset();
  Attractors attractors(m, attracting);
  const int32_t ub = UBound(m.Nodes);
  NodeColumns& cols = m.Nodes.columns();
  // The last node the barrier test will see: used and free now, it stays so
  // until its own turn.
  int32_t lastTested = 0;
  if (o.barriers)
    for (int32_t i = ub; i >= 1 && lastTested == 0; --i)
      if (m.Nodes[i].Used && !m.Nodes[i].Locked) lastTested = i;

  // Without attraction, a node's motion depends only on its own record
  // until its turn, and only a wall contact of an earlier node changes that:
  // the motion of the next nodes is worked out ahead in SIMD lanes and taken
  // unless such a contact came between.
  const int32_t lanes = attractors.empty() ? static_cast<int32_t>(MotionLanes()) : 0;
  const MotionInputs motion{o.dt, o.g, o.viscosity, o.wind, rules.floorLine, rules.radius, rules.ceiling};
  NodeMotion ahead;
  int32_t aheadFirst = 0, aheadEnd = 0;  // the slots the lanes hold

  // The turn of the free node i.
  auto turn = [&](int32_t i) {
    NodeRef n = m.Nodes[i];
    if (!attractors.empty()) attractors.Pull(n, i);
    if (lanes != 0 && i >= aheadEnd && ub - i + 1 >= lanes) {
      MoveAhead(cols, i, motion, ahead);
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
      Move(n, o);
    }
    const bool contact = rules.walls && (n.X <= rules.radius || n.X >= rules.rightLine);
    if (contact) aheadEnd = 0;
    ApplyEdges(m, iSel, rules, walls, i);
    if (contact) attractors.Refresh(m);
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
    attractors.Moved(m, i);
    if (o.plotPath && i == iSel) {
      report.pathPoint = true;
      report.pathX = sng(n.X / 2.0);
      report.pathY = sng(n.Y / 2.0);
      report.pathColor = n.color;
    }
  };

  // With no walls, barriers or node path either, a node whose motion the
  // lanes hold and that meets neither floor nor ceiling has nothing more to
  // do in its turn, whole runs of nodes at a time.
  const bool runs = lanes != 0 && !rules.walls && !o.barriers && !o.plotPath;
  for (int32_t i = 1; i <= ub;) {
    if (runs && ub - i + 1 >= lanes) {
      // Without new colours the turns of a run of used free nodes that stay
      // clear of floor and ceiling are over at once.
      if (o.recolour) {
        MoveAhead(cols, i, motion, ahead);
      } else if (MoveFree(cols, i, motion, ahead)) {
        i += lanes;
        continue;
      }
      aheadFirst = i;
      aheadEnd = i + lanes;
      const Flag* used = cols.Used.data();
      const Flag* locked = cols.Locked.data();
      int32_t* x = cols.X.data();
      int32_t* y = cols.Y.data();
      float* vx = cols.Vx.data();
      float* vy = cols.Vy.data();
      float* fx = cols.Fx.data();
      float* fy = cols.Fy.data();
      for (int32_t e = 0; e < lanes; ++e, ++i) {
        if (!used[i].value) continue;
        if (o.recolour) cols.rest[i].color = GetRandomColor(*o.recolour);
        // A locked node keeps collecting the link forces until it is unlocked.
        if (locked[i].value) continue;
        if (ahead.plain[e] && static_cast<double>(ahead.y[e]) < rules.floorLine &&
            (!rules.ceiling || ahead.y[e] > rules.radius)) {
          vx[i] = ahead.vx[e];
          vy[i] = ahead.vy[e];
          x[i] = ahead.x[e];
          y[i] = ahead.y[e];
          fx[i] = 0;
          fy[i] = 0;
        } else {
          turn(i);
        }
      }
      continue;
    }
    NodeRef n = m.Nodes[i];
    if (n.Used) {
      if (o.recolour) n.color = GetRandomColor(*o.recolour);
      if (!n.Locked) turn(i);
    }
    ++i;
  }
  walls.FinishMarks(m);
  report.wallContact = walls.touched;
}

}  // namespace kelvane
