#pragma once
// The benchmark lattice: n x n nodes, each linked to its right and lower
// neighbours and to both diagonal neighbours below it, rest length = the
// distance, the top row locked.
#include <cmath>

#include "app/kelvane.h"

namespace kelvane::bench {

inline void BuildLattice(Kelvane& app, int n, int spacing = 100, int left = 1000, int top = 1000) {
  Model& m = app.model;
  m.Nodes.assign(1, NodeRecord{});
  m.Links.assign(1, LinkRecord{});
  auto index = [n](int r, int c) { return 1 + r * n + c; };
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      NodeRecord node;
      node.Used = true;
      node.X = left + c * spacing;
      node.Y = top + r * spacing;
      node.Mass = 1;
      node.Res1 = -1;
      node.Sprite = "<none>";
      node.Locked = r == 0;
      m.Nodes.push_back(node);
    }
  auto link = [&](int a, int b) {
    LinkRecord l;
    l.Used = true;
    l.N1 = a;
    l.N2 = b;
    const double dx = m.Nodes[a].X - m.Nodes[b].X, dy = m.Nodes[a].Y - m.Nodes[b].Y;
    l.RestLength = l.CurrentLength = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    l.k = 5;
    l.Force = 0.2f;
    m.Links.push_back(l);
  };
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      if (c + 1 < n) link(index(r, c), index(r, c + 1));
      if (r + 1 < n) link(index(r, c), index(r + 1, c));
      if (r + 1 < n && c + 1 < n) link(index(r, c), index(r + 1, c + 1));
      if (r + 1 < n && c > 0) link(index(r, c), index(r + 1, c - 1));
    }
}

}  // namespace kelvane::bench
