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

// Where the positions come from and the forces go: the node records.
struct InRecords {
  NodeRecord* nodes;
  int32_t X(int32_t i) const { return nodes[i].X; }
  int32_t Y(int32_t i) const { return nodes[i].Y; }
  void Add(int32_t a, int32_t b, float tx, float ty) {
    nodes[a].Fx = nodes[a].Fx + tx;
    nodes[b].Fx = nodes[b].Fx - tx;
    nodes[a].Fy = nodes[a].Fy + ty;
    nodes[b].Fy = nodes[b].Fy - ty;
  }
};

// Or their compact copies.
struct InCopies {
  const StepNodes::Position* position;
  StepNodes::Force* force;
  int32_t X(int32_t i) const { return position[i].x; }
  int32_t Y(int32_t i) const { return position[i].y; }
  void Add(int32_t a, int32_t b, float tx, float ty) {
    force[a].x = force[a].x + tx;
    force[b].x = force[b].x - tx;
    force[a].y = force[a].y + ty;
    force[b].y = force[b].y - ty;
  }
};

// Every used link in index order.
template <class Nodes>
BarrierRange SpringLoop(Model& m, const SpringInputs& in, Nodes nodes) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const size_t lanes = hn::Lanes(dd);
  // One vector's worth of links: what the lanes read, and what they give.
  HWY_ALIGN float ddx[kMaxLanes], ddy[kMaxLanes], swing[kMaxLanes], rest[kMaxLanes], k[kMaxLanes];
  HWY_ALIGN float length[kMaxLanes], tx[kMaxLanes], ty[kMaxLanes];
  int32_t slot[kMaxLanes], n1[kMaxLanes], n2[kMaxLanes];
  LinkRecord* links = m.Links.data();
  const int64_t nodeCount = static_cast<int64_t>(m.Nodes.size());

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
      nodes.Add(n1[e], n2[e], tx[e], ty[e]);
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
    if (l.N1 < 0 || l.N1 >= nodeCount || l.N2 < 0 || l.N2 >= nodeCount) continue;
    slot[count] = j;
    n1[count] = l.N1;
    n2[count] = l.N2;
    ddx[count] = DiffF(nodes.X(l.N1), nodes.X(l.N2));
    ddy[count] = DiffF(nodes.Y(l.N1), nodes.Y(l.N2));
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

BarrierRange SpringPass(Model& m, const SpringInputs& in) { return SpringLoop(m, in, InRecords{m.Nodes.data()}); }

BarrierRange SpringPassOnCopies(Model& m, const SpringInputs& in, StepNodes& copies) {
  return SpringLoop(m, in, InCopies{copies.positions(), copies.forces()});
}

}  // namespace HWY_NAMESPACE
}  // namespace kelvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kelvane {

HWY_EXPORT(SpringPass);
HWY_EXPORT(SpringPassOnCopies);

BarrierRange SpringForces(Model& m, const SpringInputs& in) {
  const hwy::ChosenTarget* target = StepTarget();
  if (target == nullptr) return SpringForcesScalar(m, in);
  return (*HWY_DISPATCH_TABLE(SpringPass)[target->GetIndex()])(m, in);
}

BarrierRange SpringForcesOnCopies(Model& m, const SpringInputs& in, StepNodes& copies) {
  return (*HWY_DISPATCH_TABLE(SpringPassOnCopies)[StepTarget()->GetIndex()])(m, in, copies);
}

}  // namespace kelvane
#endif  // HWY_ONCE
