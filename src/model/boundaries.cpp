#include "model/boundaries.h"

#include <cmath>

#include "app/kelvane.h"
#include "model/object_index.h"
#include "numbers/number_text.h"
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

namespace {

// Turns a node back from a wall: horizontal motion and rotation reverse,
// vertical motion loses the friction share.
void Reflect(NodeRecord& n, float friction) {
  n.Vx = -n.Vx;
  n.Vy = sng((1.0 - friction) * n.Vy);
  n.Rotate = -n.Rotate;
}

int32_t WallLine(const BoundaryRules& r, bool left) { return left ? r.radius : ToLong(r.rightLine); }

bool AtWall(const BoundaryRules& r, int32_t x, int side) {
  return side == 0 ? x <= r.radius : x >= r.rightLine;
}

}  // namespace

void WallContacts::Track(int side, int32_t i, bool at) {
  int32_t& pos = slot_[side][i];
  std::vector<int32_t>& list = at_[side];
  if (at && pos == -1) {
    pos = static_cast<int32_t>(list.size());
    list.push_back(i);
  } else if (!at && pos != -1) {
    slot_[side][list.back()] = pos;
    list[pos] = list.back();
    list.pop_back();
    pos = -1;
  }
}

void WallContacts::Prepare(const Model& m, const BoundaryRules& r) {
  ready_ = true;
  pieces_.Build(m);
  const int32_t count = static_cast<int32_t>(m.Nodes.size());
  for (int side = 0; side < 2; ++side) {
    slot_[side].assign(count, -1);
    at_[side].clear();
  }
  for (int32_t k = 0; k < count; ++k) Track(m, r, k);
}

void WallContacts::Track(const Model& m, const BoundaryRules& r, int32_t i) {
  for (int side = 0; side < 2; ++side) Track(side, i, AtWall(r, m.Nodes[i].X, side));
}

void WallContacts::Contact(Model& m, const BoundaryRules& r, int32_t i, bool left) {
  touched = true;
  if (r.reverseModel) {
    m.Nodes[i].X = WallLine(r, left);
    for (NodeRecord& n : m.Nodes)
      if (n.Used) Reflect(n, r.friction);
    return;
  }
  // The object of node i is marked and its nodes at the same wall turn back.
  // Every node's object is known from one index per step, and only the nodes
  // standing at that wall are visited; the marks themselves are written once,
  // at the end of the node pass.
  if (!ready_) Prepare(m, r);
  NodeMoved(m, r, i);
  lastPiece_ = pieces_.Find(i);
  const int side = left ? 0 : 1;
  const int32_t line = WallLine(r, left);
  for (int32_t k : at_[side]) {
    NodeRecord& n = m.Nodes[k];
    if (!n.Used || pieces_.Find(k) != lastPiece_) continue;
    n.X = line;
    Reflect(n, r.friction);
  }
}

void WallContacts::FinishMarks(Model& m) {
  if (lastPiece_ < 0) return;
  inLast_.resize(m.Nodes.size());
  for (size_t n = 0; n < m.Nodes.size(); ++n) inLast_[n] = pieces_.Find(static_cast<int32_t>(n)) == lastPiece_;
  SetObjectMarks(m, [&](int32_t n) { return inLast_[n] != 0; });
}

std::vector<int32_t> BarrierLinks(const Model& m) {
  std::vector<int32_t> barriers;
  for (size_t j = 1; j < m.Links.size(); ++j)
    if (m.Links[j].Used && m.Links[j].Barrier) barriers.push_back(static_cast<int32_t>(j));
  return barriers;
}

bool TestBarriers(const Model& m, const std::vector<int32_t>& barriers, int32_t radius, float bounce,
                  int32_t& PX, int32_t& PY, float& Vx, float& Vy, float& d) {
  d = 0;
  for (int32_t j : barriers) {
    const LinkRecord& l = m.Links[j];
    const float L = l.CurrentLength;
    if (L < 1) return false;
    if (!InTable(m.Nodes, l.N1) || !InTable(m.Nodes, l.N2)) continue;  // a damaged link end
    const int64_t x1 = m.Nodes[l.N1].X, y1 = m.Nodes[l.N1].Y;
    const int64_t x2 = m.Nodes[l.N2].X, y2 = m.Nodes[l.N2].Y;
    // Products are formed in 64 bits so that far-away positions cannot overflow.
    const int64_t dot = (PY - y1) * (y2 - y1) + (PX - x1) * (x2 - x1);
    const float dotF = static_cast<float>(dot);
    const double LL = static_cast<double>(L) * L;
    // A projection at or before N1, or two lengths beyond it, lies outside
    // the barrier whatever the rounding; only the others need the division.
    if (dotF <= 0 || dotF >= 2 * LL) continue;
    const float u = sng(dotF / LL);
    if (u > 0 && u < 1) {
      const float px = sng(u * static_cast<double>(x2 - x1) + x1);
      const float py = sng(u * static_cast<double>(y2 - y1) + y1);
      const double ex = static_cast<double>(px) - PX, ey = static_cast<double>(py) - PY;
      d = sng(std::sqrt(ey * ey + ex * ex));
      if (static_cast<double>(d) <= radius) {
        if (y1 == y2) {
          PY = Clamp32(Vy <= 0 ? y1 + radius : y1 - radius);
          Vy = sng(-static_cast<double>(Vy) * bounce);
          Vx = sng(static_cast<double>(Vx) * bounce);
        } else if (x1 == x2) {
          PX = Clamp32(Vx <= 0 ? x1 + radius : x1 - radius);
          Vy = sng(static_cast<double>(Vy) * bounce);
          Vx = sng(-static_cast<double>(Vx) * bounce);
        }
      }
    }
  }
  return true;
}

void BarrierTest(Kelvane& app, int32_t& PX, int32_t& PY, float& Vx, float& Vy, float& /*tt*/) {
  float d = 0;
  if (TestBarriers(app.model, BarrierLinks(app.model), app.world.NodeRadius, app.world.Bounce, PX, PY, Vx, Vy, d))
    app.ui.StatusBar1.Panel(5) = app.Text(d);
}

}  // namespace kelvane
