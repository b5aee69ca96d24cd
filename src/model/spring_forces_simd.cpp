// The spring pass with several links in SIMD lanes at a time, compiled for
// every x86 instruction set Highway knows and chosen when the program runs.
// The links are read and their forces added in link order, as in the plain
// loop; only the arithmetic between runs in lanes.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/spring_forces_simd.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep

#include "hwy/highway.h"
#include "model/spring_forces.h"
#include "model/spring_lanes-inl.h"
#include "model/step_kernels.h"

HWY_BEFORE_NAMESPACE();
namespace kelvane {
namespace HWY_NAMESPACE {

constexpr size_t kMaxLanes = HWY_MAX_BYTES / sizeof(double);

BarrierRange SpringPass(Model& m, const SpringInputs& in) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const size_t lanes = hn::Lanes(dd);
  // One vector's worth of links: what the lanes read, and what they give.
  // (Gathering the ends' positions in lanes straight from the records is
  // slower than reading them one by one.)
  HWY_ALIGN float ddx[kMaxLanes], ddy[kMaxLanes], swing[kMaxLanes], rest[kMaxLanes], k[kMaxLanes];
  HWY_ALIGN float length[kMaxLanes], tx[kMaxLanes], ty[kMaxLanes];
  int32_t slot[kMaxLanes], n1[kMaxLanes], n2[kMaxLanes];
  NodeRecord* nodes = m.Nodes.data();
  LinkRecord* links = m.Links.data();

  // The lanes' arithmetic, then the forces added in link order.
  auto apply = [&](size_t count) {
    hn::Vec<decltype(df)> L, sx, sy;
    SpringLanes(dd, hn::Load(df, ddx), hn::Load(df, ddy), hn::Load(df, swing), hn::Load(df, rest), hn::Load(df, k),
                in.allowZero, L, sx, sy);
    hn::Store(L, df, length);
    hn::Store(sx, df, tx);
    hn::Store(sy, df, ty);
    for (size_t e = 0; e < count; ++e) {
      links[slot[e]].CurrentLength = length[e];
      NodeRecord& a = nodes[n1[e]];
      NodeRecord& b = nodes[n2[e]];
      a.Fx = a.Fx + tx[e];
      b.Fx = b.Fx - tx[e];
      a.Fy = a.Fy + ty[e];
      b.Fy = b.Fy - ty[e];
    }
  };

  BarrierRange barriers;
  size_t count = 0;
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    const LinkRecord& l = links[j];
    if (!l.Used) continue;
    if (l.Barrier) {
      if (barriers.first == 0) barriers.first = j;
      barriers.last = j;
    }
    if (!InTable(m.Nodes, l.N1) || !InTable(m.Nodes, l.N2)) continue;
    const NodeRecord& a = nodes[l.N1];
    const NodeRecord& b = nodes[l.N2];
    slot[count] = j;
    n1[count] = l.N1;
    n2[count] = l.N2;
    ddx[count] = DiffF(a.X, b.X);
    ddy[count] = DiffF(a.Y, b.Y);
    swing[count] = SwingFactor(l, in);
    rest[count] = l.RestLength;
    k[count] = l.k;
    if (++count == lanes) {
      apply(count);
      count = 0;
    }
  }
  if (count > 0) {
    for (size_t e = count; e < lanes; ++e) ddx[e] = ddy[e] = swing[e] = rest[e] = k[e] = 0;
    apply(count);
  }
  return barriers;
}

}  // namespace HWY_NAMESPACE
}  // namespace kelvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kelvane {

HWY_EXPORT(SpringPass);

BarrierRange SpringForces(Model& m, const SpringInputs& in) {
  const hwy::ChosenTarget* target = StepTarget();
  if (target == nullptr) return SpringForcesScalar(m, in);
  return (*HWY_DISPATCH_TABLE(SpringPass)[target->GetIndex()])(m, in);
}

}  // namespace kelvane
#endif  // HWY_ONCE
