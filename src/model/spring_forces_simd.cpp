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
static_assert(sizeof(Flag) == 1 && sizeof(bool) == 1);

BarrierRange SpringPass(Model& m, const SpringInputs& in) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const hn::Rebind<int32_t, decltype(dd)> di;
  const size_t lanes = hn::Lanes(dd), group = kVectors * lanes;  // a multiple of 4
  // One group of links: the ends' positions the lanes read, what they give,
  // and for a group gathered from here and there its links' values.
  // (Gathering the ends' positions in lanes is slower than reading them one
  // by one.)
  HWY_ALIGN int32_t x1[kMaxLanes], y1[kMaxLanes], x2[kMaxLanes], y2[kMaxLanes];
  HWY_ALIGN float swing[kMaxLanes], rest[kMaxLanes], k[kMaxLanes];
  HWY_ALIGN float length[kMaxLanes], tx[kMaxLanes], ty[kMaxLanes];
  int32_t slot[kMaxLanes], n1[kMaxLanes], n2[kMaxLanes];
  bool swung = false;  // whether swing holds the group's factors; else all are 1
  NodeColumns& nodes = m.Nodes.columns();
  const int32_t* X = nodes.X.data();
  const int32_t* Y = nodes.Y.data();
  float* Fx = nodes.Fx.data();
  float* Fy = nodes.Fy.data();
  LinkColumns& links = m.Links.columns();
  const Flag* used = links.Used.data();
  const Flag* animator = links.Animator.data();
  const Flag* barrier = links.Barrier.data();
  const int32_t* N1 = links.N1.data();
  const int32_t* N2 = links.N2.data();
  const float* Rest = links.RestLength.data();
  const float* K = links.k.data();
  float* Length = links.CurrentLength.data();
  // Slots as unsigned: a negative one is then beyond every table.
  const uint32_t slots = static_cast<uint32_t>(std::min<size_t>(m.Nodes.size(), 1u + INT32_MAX));

  // The lanes' arithmetic on the group's rest lengths and k's, giving its
  // lengths, then the forces added in link order.
  auto apply = [&](const float* restOf, const float* kOf, float* lengthOf, const int32_t* a, const int32_t* b,
                   size_t count) {
    // The difference of two 32-bit positions is exact in double.
    auto diff = [&](const int32_t* u, const int32_t* v) {
      return hn::DemoteTo(df, hn::Sub(hn::PromoteTo(dd, hn::Load(di, u)), hn::PromoteTo(dd, hn::Load(di, v))));
    };
    for (size_t v = 0; v < group; v += lanes) {
      hn::Vec<decltype(df)> L, sx, sy;
      SpringLanes(dd, diff(x1 + v, x2 + v), diff(y1 + v, y2 + v), swung ? hn::Load(df, swing + v) : hn::Set(df, 1.0f),
                  hn::LoadU(df, restOf + v), hn::LoadU(df, kOf + v), in.allowZero, L, sx, sy);
      hn::StoreU(L, df, lengthOf + v);
      hn::Store(sx, df, tx + v);
      hn::Store(sy, df, ty + v);
    }
    for (size_t e = 0; e < count; ++e) {
      Fx[a[e]] = Fx[a[e]] + tx[e];
      Fx[b[e]] = Fx[b[e]] - tx[e];
      Fy[a[e]] = Fy[a[e]] + ty[e];
      Fy[b[e]] = Fy[b[e]] - ty[e];
    }
    swung = false;
  };

  // A used link that is no barrier and does not swing needs no look at its
  // other fields.
  auto plainLink = [&](int32_t j) {
    return used[j].value && !barrier[j].value && !(in.animate && animator[j].value);
  };
  auto endsInTable = [&](int32_t j) {
    return static_cast<uint32_t>(N1[j]) < slots && static_cast<uint32_t>(N2[j]) < slots;
  };
  // The ends' positions of link j into lane e.
  auto positions = [&](int32_t j, size_t e) {
    x1[e] = X[N1[j]];
    y1[e] = Y[N1[j]];
    x2[e] = X[N2[j]];
    y2[e] = Y[N2[j]];
  };
  // Whether the n links from j on are all plain, their ends in the table:
  // the flags four at a time (a bool is 0 or 1), the ends in lanes.
  const bool animate = in.animate;
  const hn::Rebind<uint32_t, decltype(dd)> du;
  const auto limit = hn::Set(du, slots);
  auto PlainGroup = [&](int32_t j, size_t n) {
    uint32_t bad = 0;
    for (size_t e = 0; e < n; e += 4) {
      uint32_t u, b, a;
      std::memcpy(&u, used + j + e, 4);
      std::memcpy(&b, barrier + j + e, 4);
      std::memcpy(&a, animator + j + e, 4);
      bad |= (u ^ 0x01010101u) | b | (animate ? a : 0u);
    }
    if (bad != 0) return false;
    // Signed and unsigned ints may name the same memory.
    const auto* u1 = reinterpret_cast<const uint32_t*>(N1 + j);
    const auto* u2 = reinterpret_cast<const uint32_t*>(N2 + j);
    auto ends = [&](size_t v) {
      return hn::And(hn::Lt(hn::LoadU(du, u1 + v), limit), hn::Lt(hn::LoadU(du, u2 + v), limit));
    };
    auto inTable = ends(0);
    for (size_t v = lanes; v < n; v += lanes) inTable = hn::And(inTable, ends(v));
    return hn::AllTrue(du, inTable);
  };
  BarrierRange barriers;
  size_t count = 0;
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    // A group's worth of plain springs in a row, their ends in the table, is
    // read straight from the columns, without the bookkeeping of each link.
    if (count == 0 && ub - j + 1 >= static_cast<int32_t>(group) && PlainGroup(j, group)) {
      for (size_t e = 0; e < group; ++e) positions(j + static_cast<int32_t>(e), e);
      apply(Rest + j, K + j, Length + j, N1 + j, N2 + j, group);
      j += static_cast<int32_t>(group) - 1;  // the loop steps onto the link after the group
      continue;
    }
    const bool plain = plainLink(j);
    if (!plain) {
      if (!used[j].value) continue;
      if (barrier[j].value) {
        if (barriers.first == 0) barriers.first = j;
        barriers.last = j;
      }
    }
    if (!endsInTable(j)) continue;
    positions(j, count);
    slot[count] = j;
    n1[count] = N1[j];
    n2[count] = N2[j];
    if (!plain && !swung) {
      std::fill(swing, swing + count, 1.0f);
      swung = true;
    }
    if (swung) swing[count] = plain ? 1.0f : SwingFactor(m.Links[j], in);
    rest[count] = Rest[j];
    k[count] = K[j];
    if (++count == group) {
      apply(rest, k, length, n1, n2, count);
      for (size_t e = 0; e < count; ++e) Length[slot[e]] = length[e];
      count = 0;
    }
  }
  if (count > 0) {
    for (size_t e = count; e < group; ++e) {
      x1[e] = y1[e] = x2[e] = y2[e] = 0;
      swing[e] = rest[e] = k[e] = 0;
    }
    apply(rest, k, length, n1, n2, count);
    for (size_t e = 0; e < count; ++e) Length[slot[e]] = length[e];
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
