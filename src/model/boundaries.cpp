#include "model/boundaries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/object_index.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

__extension__ typedef __int128 Wide;

// Turns a node back from a wall: horizontal motion and rotation reverse,
// vertical motion loses the friction share.
void Reflect(NodeRef n, float friction) {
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
  bool same = piecesNodes_ == m.Nodes.size() && piecesFrom_.size() == m.Links.size();
  for (size_t j = 0; same && j < m.Links.size(); ++j) {
    ConstLinkRef l = m.Links[j];
    same = piecesFrom_[j] == Ends{l.N1, l.N2, l.Used};
  }
  if (!same) {
    pieces_.Build(m);
    piecesNodes_ = m.Nodes.size();
    piecesFrom_.resize(m.Links.size());
    for (size_t j = 0; j < m.Links.size(); ++j) piecesFrom_[j] = {m.Links[j].N1, m.Links[j].N2, m.Links[j].Used};
  }
  const int32_t count = static_cast<int32_t>(m.Nodes.size());
  for (int side = 0; side < 2; ++side) {
    slot_[side].assign(count, -1);
    at_[side].clear();
  }
  for (int32_t k = 0; k < count; ++k) Track(m, r, k);
}

void WallContacts::Track(const Model& m, const BoundaryRules& r, int32_t i) {
  const int32_t x = m.Nodes.columns().X[i];
  for (int side = 0; side < 2; ++side) {
    const bool at = AtWall(r, x, side);
    // Most nodes stay where they were: away from the wall.
    if (at != (slot_[side][i] != -1)) Track(side, i, at);
  }
}

void WallContacts::Contact(Model& m, const BoundaryRules& r, int32_t i, bool left) {
  touched = true;
  if (r.reverseModel) {
    m.Nodes[i].X = WallLine(r, left);
    for (NodeRef n : m.Nodes)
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
  // The list may still hold nodes that an earlier contact of this step put
  // on a wall line inside the contact line; each node's own position decides.
  for (int32_t k : at_[side]) {
    NodeRef n = m.Nodes[k];
    if (!n.Used || !AtWall(r, n.X, side) || pieces_.Find(k) != lastPiece_) continue;
    n.X = line;
    Reflect(n, r.friction);
  }
}

void WallContacts::FinishMarks(Model& m) {
  if (lastPiece_ < 0) return;
  pieces_.Flatten();
  SetObjectMarks(m, [&](int32_t n) { return pieces_.Root(n) == lastPiece_; });
}

void BarrierSet::Add(const Model& m, ConstLinkRef l, int32_t radius) {
  if (!reports) return;
  if (l.CurrentLength < 1) {
    reports = false;
    return;
  }
  if (!InTable(m.Nodes, l.N1) || !InTable(m.Nodes, l.N2)) return;  // a damaged link end
  Barrier b;
  b.n1 = l.N1;
  b.n2 = l.N2;
  b.length = l.CurrentLength;
  ConstNodeRef e1 = m.Nodes[l.N1];
  ConstNodeRef e2 = m.Nodes[l.N2];
  b.x1 = e1.X;
  b.y1 = e1.Y;
  b.x2 = e2.X;
  b.y2 = e2.Y;
  b.fixed = e1.Locked && e2.Locked;
  // The foot point is rounded to float, which can put it a little outside
  // the box: allow for that on top of the radius and a twip. A radius below 0
  // pushes nothing (no distance is below 0), so its box needs no reach.
  const double largest = std::max({std::fabs(static_cast<double>(b.x1)), std::fabs(static_cast<double>(b.x2)),
                                   std::fabs(static_cast<double>(b.y1)), std::fabs(static_cast<double>(b.y2))});
  const double reach = std::max(radius, 0);
  const int64_t slack = static_cast<int64_t>(std::ceil(reach + 1 + 0x1p-20 * largest));
  b.left = std::min<int64_t>(b.x1, b.x2) - slack;
  b.right = std::max<int64_t>(b.x1, b.x2) + slack;
  b.top = std::min<int64_t>(b.y1, b.y2) - slack;
  b.bottom = std::max<int64_t>(b.y1, b.y2) + slack;
  const bool first = barriers.empty();
  left = first ? b.left : std::min(left, b.left);
  right = first ? b.right : std::max(right, b.right);
  top = first ? b.top : std::min(top, b.top);
  bottom = first ? b.bottom : std::max(bottom, b.bottom);
  allFixed = allFixed && b.fixed;
  barriers.push_back(b);
}

void BarrierSet::MakeBands() {
  bandStart.clear();
  bandBarriers.clear();
  if (!allFixed || barriers.size() < 2) return;
  const int64_t bands = std::min<int64_t>(256, 4 * static_cast<int64_t>(barriers.size()));
  bandHeight = std::max<int64_t>(1, (bottom - top) / bands + 1);
  const int64_t count = (bottom - top) / bandHeight + 1;
  auto bandOf = [&](int64_t y) { return static_cast<size_t>((y - top) / bandHeight); };
  // Counted first, then filled, band by band in index order.
  bandStart.assign(count + 1, 0);
  for (const Barrier& b : barriers)
    for (size_t k = bandOf(b.top); k <= bandOf(b.bottom); ++k) ++bandStart[k + 1];
  for (size_t k = 1; k < bandStart.size(); ++k) bandStart[k] += bandStart[k - 1];
  bandBarriers.resize(bandStart.back());
  std::vector<int32_t> next(bandStart.begin(), bandStart.end() - 1);
  for (size_t i = 0; i < barriers.size(); ++i)
    for (size_t k = bandOf(barriers[i].top); k <= bandOf(barriers[i].bottom); ++k)
      bandBarriers[next[k]++] = static_cast<int32_t>(i);
}

BarrierSet CollectBarriers(const Model& m, int32_t radius, int32_t first, int32_t last) {
  BarrierSet set;
  const int32_t end = std::min<int32_t>(last, UBound(m.Links));
  for (int32_t j = std::max(first, 1); j <= end && set.reports; ++j)
    if (m.Links[j].Used && m.Links[j].Barrier) set.Add(m, m.Links[j], radius);
  set.MakeBands();
  return set;
}

bool TestBarriers(const Model& m, const BarrierSet& barriers, int32_t radius, float bounce, int32_t& PX,
                  int32_t& PY, float& Vx, float& Vy, float& d, bool distance, bool wallsMoved) {
  d = 0;
  // Only pushes matter and no barrier end has moved: a node outside a
  // barrier's box cannot be pushed by it.
  const bool still = !distance && barriers.allFixed && !wallsMoved;
  // Far from every barrier box at once: nothing can be pushed.
  if (still && ((PX < barriers.left) | (PX > barriers.right) | (PY < barriers.top) | (PY > barriers.bottom)))
    return barriers.reports;
  auto test = [&](const BarrierSet::Barrier& b) {
    // While the ends stand where the step found them, a node outside the box
    // cannot be pushed; its distance is only wanted for the report.
    int64_t x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    if (!b.fixed || wallsMoved) {
      x1 = m.Nodes[b.n1].X;
      y1 = m.Nodes[b.n1].Y;
      x2 = m.Nodes[b.n2].X;
      y2 = m.Nodes[b.n2].Y;
      if (!distance && x1 == b.x1 && y1 == b.y1 && x2 == b.x2 && y2 == b.y2 && b.Outside(PX, PY)) return;
    } else if (!distance && b.Outside(PX, PY)) {
      return;
    }
    const float L = b.length;
    // Differences of 32-bit positions reach 2^32, their products 2^64: the
    // sum is formed exactly in 128 bits and rounded once to single.
    const Wide dot = static_cast<Wide>(PY - y1) * (y2 - y1) + static_cast<Wide>(PX - x1) * (x2 - x1);
    const float dotF = static_cast<float>(dot);
    const double LL = static_cast<double>(L) * L;
    // A projection at or before N1, or two lengths beyond it, lies outside
    // the barrier whatever the rounding; only the others need the division.
    if (dotF <= 0 || dotF >= 2 * LL) return;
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
  };
  const std::vector<BarrierSet::Barrier>& all = barriers.barriers;
  size_t from = 0;
  if (still && !barriers.bandStart.empty()) {
    // The barriers of the node's band; once one pushes the node elsewhere,
    // the barriers after it are all looked at.
    const size_t band = static_cast<size_t>((PY - barriers.top) / barriers.bandHeight);
    from = all.size();
    for (int32_t k = barriers.bandStart[band]; k < barriers.bandStart[band + 1]; ++k) {
      const int32_t i = barriers.bandBarriers[k];
      const int32_t x = PX, y = PY;
      test(all[i]);
      if (PX != x || PY != y) {
        from = i + 1;
        break;
      }
    }
  }
  for (size_t i = from; i < all.size(); ++i) test(all[i]);
  return barriers.reports;
}

}  // namespace kelvane
