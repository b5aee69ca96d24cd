#include "model/spring_forces.h"

namespace kelvane {

BarrierRange SpringForcesScalar(Model& m, const SpringInputs& in) {
  BarrierRange barriers;
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    LinkRef l = m.Links[j];
    if (!l.Used) continue;
    if (l.Barrier) {
      if (barriers.first == 0) barriers.first = j;
      barriers.last = j;
    }
    if (!InTable(m.Nodes, l.N1) || !InTable(m.Nodes, l.N2)) continue;
    NodeRef a = m.Nodes[l.N1];
    NodeRef b = m.Nodes[l.N2];
    const float ddx = DiffF(a.X, b.X);
    const float ddy = DiffF(a.Y, b.Y);
    const float L = sng(std::sqrt(static_cast<double>(ddx) * ddx + static_cast<double>(ddy) * ddy));
    l.CurrentLength = L;
    const float s = SwingFactor(l, in);
    const float F = sng((L - static_cast<double>(s) * l.RestLength) * l.k * 100.0);
    // The force -F * d / L on N1 and +F * d / L on N2, d pointing from N2 to
    // N1: whatever the signs of F and d, N1 gains -(d / L * F) and N2 loses
    // it. A sum of two floats rounds the same in float as in double rounded
    // to float, so the sums are taken in float.
    float tx = 0, ty = 0;
    if (L != 0) {
      tx = sng(-(ddx / static_cast<double>(L) * F));
      ty = sng(-(ddy / static_cast<double>(L) * F));
    } else if (in.allowZero) {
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

}  // namespace kelvane
