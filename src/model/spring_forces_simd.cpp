// The spring pass with several links in SIMD lanes at a time, compiled for
// every x86 instruction set Highway knows and chosen when the program runs.
// The links are read and their forces added in link order, as in the plain
// loop; only the arithmetic between runs in lanes.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/spring_forces_simd.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include "hwy/highway.h"
#include "model/spring_forces.h"
#include "model/spring_lanes-inl.h"
#include "model/step_kernels.h"

HWY_BEFORE_NAMESPACE();
namespace kelvane {
namespace HWY_NAMESPACE {

// Links go in groups of two vectors, whose arithmetic runs side by side.
constexpr size_t kVectors = 2;
constexpr size_t kMaxLanes = kVectors * HWY_MAX_BYTES / sizeof(double);

static_assert(offsetof(LinkRecord, Used) == 0 && offsetof(LinkRecord, Animator) == 1 &&
              offsetof(LinkRecord, Barrier) == 2);

BarrierRange SpringPass(Model& m, const SpringInputs& in) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const hn::Rebind<int32_t, decltype(dd)> di;
  const size_t lanes = hn::Lanes(dd), group = kVectors * lanes;
  // One group of links: what the lanes read, and what they give.
  // (Gathering the ends' positions in lanes straight from the records is
  // slower than reading them one by one.)
  HWY_ALIGN int32_t x1[kMaxLanes], y1[kMaxLanes], x2[kMaxLanes], y2[kMaxLanes];
  HWY_ALIGN float swing[kMaxLanes], rest[kMaxLanes], k[kMaxLanes];
  HWY_ALIGN float length[kMaxLanes], tx[kMaxLanes], ty[kMaxLanes];
  int32_t slot[kMaxLanes], n1[kMaxLanes], n2[kMaxLanes];
  bool swung = false;  // whether swing holds the group's factors; else all are 1
  NodeRecord* nodes = m.Nodes.data();
  LinkRecord* links = m.Links.data();
  // Slots as unsigned: a negative one is then beyond every table.
  const uint32_t slots = static_cast<uint32_t>(std::min<size_t>(m.Nodes.size(), 1u + INT32_MAX));

  // The lanes' arithmetic, then the forces added in link order.
  auto apply = [&](size_t count) {
    // The difference of two 32-bit positions is exact in double.
    auto diff = [&](const int32_t* u, const int32_t* v) {
      return hn::DemoteTo(df, hn::Sub(hn::PromoteTo(dd, hn::Load(di, u)), hn::PromoteTo(dd, hn::Load(di, v))));
    };
    for (size_t v = 0; v < group; v += lanes) {
      hn::Vec<decltype(df)> L, sx, sy;
      SpringLanes(dd, diff(x1 + v, x2 + v), diff(y1 + v, y2 + v), swung ? hn::Load(df, swing + v) : hn::Set(df, 1.0f),
                  hn::Load(df, rest + v), hn::Load(df, k + v), in.allowZero, L, sx, sy);
      hn::Store(L, df, length + v);
      hn::Store(sx, df, tx + v);
      hn::Store(sy, df, ty + v);
    }
    for (size_t e = 0; e < count; ++e) {
      links[slot[e]].CurrentLength = length[e];
      NodeRecord& a = nodes[n1[e]];
      NodeRecord& b = nodes[n2[e]];
      a.Fx = a.Fx + tx[e];
      b.Fx = b.Fx - tx[e];
      a.Fy = a.Fy + ty[e];
      b.Fy = b.Fy - ty[e];
    }
    swung = false;
  };

  // A used link that is no barrier and does not swing (the flags read at
  // once) needs no look at its other fields.
  const uint32_t plainFlags = in.animate ? 0x00FFFFFFu : 0x00FF00FFu;
  auto plainLink = [&](const LinkRecord& l) {
    uint32_t flags;
    std::memcpy(&flags, &l, sizeof flags);
    return (flags & plainFlags) == 1u;
  };
  BarrierRange barriers;
  size_t count = 0;
  // Link j's slot, ends and end positions into lane `count`.
  auto Take = [&](const LinkRecord& l, int32_t j) {
    const NodeRecord& a = nodes[l.N1];
    const NodeRecord& b = nodes[l.N2];
    slot[count] = j;
    n1[count] = l.N1;
    n2[count] = l.N2;
    x1[count] = a.X;
    y1[count] = a.Y;
    x2[count] = b.X;
    y2[count] = b.Y;
  };
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    // A group's worth of plain springs in a row, their ends in the table,
    // is read without the bookkeeping of each link; a run that breaks off
    // starts the group, and the link that broke it goes the long way.
    if (count == 0 && ub - j + 1 >= static_cast<int32_t>(group)) {
      while (count < group) {
        const LinkRecord& l = links[j];
        if (!plainLink(l) || static_cast<uint32_t>(l.N1) >= slots || static_cast<uint32_t>(l.N2) >= slots) break;
        Take(l, j);
        rest[count] = l.RestLength;
        k[count] = l.k;
        ++count;
        ++j;
      }
      if (count == group) {
        apply(count);
        count = 0;
        --j;  // j is the first link after the group; the loop steps onto it
        continue;
      }
    }
    const LinkRecord& l = links[j];
    const bool plain = plainLink(l);
    if (!plain) {
      if (!l.Used) continue;
      if (l.Barrier) {
        if (barriers.first == 0) barriers.first = j;
        barriers.last = j;
      }
    }
    if (static_cast<uint32_t>(l.N1) >= slots || static_cast<uint32_t>(l.N2) >= slots) continue;
    Take(l, j);
    if (!plain && !swung) {
      std::fill(swing, swing + count, 1.0f);
      swung = true;
    }
    if (swung) swing[count] = plain ? 1.0f : SwingFactor(l, in);
    rest[count] = l.RestLength;
    k[count] = l.k;
    if (++count == group) {
      apply(count);
      count = 0;
    }
  }
  if (count > 0) {
    for (size_t e = count; e < group; ++e) {
      x1[e] = y1[e] = x2[e] = y2[e] = 0;
      swing[e] = rest[e] = k[e] = 0;
    }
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
