// The limit's two passes, compiled for each SIMD target and chosen when the
// benchmark runs.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "physics_bench_limit.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep

#include <cmath>
#include <cstring>

#include "hwy/highway.h"
#include "model/spring_lanes-inl.h"
#include "numbers/rounding.h"
#include "physics_limit.h"

HWY_BEFORE_NAMESPACE();
namespace kelvane::bench {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
using kelvane::HWY_NAMESPACE::SpringLanes;

// Vectors of links per group.
constexpr size_t kVectors = 2;

void LimitStep(LimitLattice& p) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const hn::Rebind<int32_t, decltype(dd)> di;
  const size_t lanes = hn::Lanes(dd), group = kVectors * lanes;
  constexpr size_t kMax = kVectors * HWY_MAX_BYTES / sizeof(double);
  HWY_ALIGN float tx[kMax], ty[kMax];
  HWY_ALIGN int32_t x1[kMax], x2[kMax], y1[kMax], y2[kMax];
  float* fx = p.fx.data();
  float* fy = p.fy.data();

  // Springs: positions by the link ends, forces added in link order, in
  // groups of a few vectors whose arithmetic runs side by side.
  const auto one = hn::Set(df, 1.0f);
  for (size_t j = 0; j < p.n1.size(); j += group) {
    // The ends' positions are read one by one: gathering them in lanes is
    // slower on the machines measured.
    for (size_t e = 0; e < group; ++e) {
      const int32_t a = p.n1[j + e], b = p.n2[j + e];
      x1[e] = p.x[a];
      x2[e] = p.x[b];
      y1[e] = p.y[a];
      y2[e] = p.y[b];
    }
    // The difference of two 32-bit positions is exact in double.
    auto diff = [&](const int32_t* u, const int32_t* v) {
      return hn::DemoteTo(df, hn::Sub(hn::PromoteTo(dd, hn::Load(di, u)), hn::PromoteTo(dd, hn::Load(di, v))));
    };
    for (size_t v = 0; v < group; v += lanes) {
      hn::Vec<decltype(df)> L, sx, sy;
      SpringLanes(dd, diff(x1 + v, x2 + v), diff(y1 + v, y2 + v), one, hn::LoadU(df, p.rest.data() + j + v),
                  hn::LoadU(df, p.k.data() + j + v), false, L, sx, sy);
      hn::StoreU(L, df, p.length.data() + j + v);
      hn::Store(sx, df, tx + v);
      hn::Store(sy, df, ty + v);
    }
    for (size_t e = 0; e < group; ++e) {
      const int32_t n1 = p.n1[j + e], n2 = p.n2[j + e];
      fx[n1] = fx[n1] + tx[e];
      fx[n2] = fx[n2] - tx[e];
      fy[n1] = fy[n1] + ty[e];
      fy[n2] = fy[n2] - ty[e];
    }
  }

  // Nodes: velocity, position and the floor, the locked ones left alone.
  const double dt = p.dt;
  const auto vdt = hn::Set(dd, dt), vdt2 = hn::Set(dd, dt * dt), g = hn::Set(dd, p.g), half = hn::Set(dd, 0.5);
  // A whole position is at or below the floor line when it is beyond the
  // line's next whole number less one.
  const auto aboveFloor = hn::Set(di, static_cast<int32_t>(std::ceil(p.floorLine)) - 1);
  const auto floorY = hn::Set(di, p.floorY);
  const auto bounce = hn::Set(dd, -static_cast<double>(p.bounce)), keep = hn::Set(dd, 1.0 - p.friction);
  for (size_t i = 0; i < p.x.size(); i += lanes) {
    const auto locked = hn::RebindMask(df, hn::Eq(hn::LoadU(di, p.locked.data() + i), hn::Set(di, -1)));
    const auto mass = hn::PromoteTo(dd, hn::LoadU(df, p.mass.data() + i));
    auto ax = hn::PromoteTo(dd, hn::LoadU(df, fx + i));
    auto ay = hn::PromoteTo(dd, hn::LoadU(df, fy + i));
    // Dividing by a mass of 1 changes nothing.
    if (!hn::AllTrue(dd, hn::Eq(mass, hn::Set(dd, 1.0)))) {
      ax = hn::Div(ax, mass);
      ay = hn::Div(ay, mass);
    }
    const auto vx0 = hn::LoadU(df, p.vx.data() + i), vy0 = hn::LoadU(df, p.vy.data() + i);
    auto vx = hn::DemoteTo(df, hn::Add(hn::PromoteTo(dd, vx0), hn::Mul(ax, vdt)));
    auto vy = hn::DemoteTo(df, hn::Add(hn::PromoteTo(dd, vy0), hn::Mul(hn::Add(ay, g), vdt)));
    const auto x0 = hn::LoadU(di, p.x.data() + i), y0 = hn::LoadU(di, p.y.data() + i);
    auto move = [&](hn::Vec<decltype(di)> s, hn::Vec<decltype(df)> v, hn::Vec<decltype(dd)> a) {
      const auto to = hn::Add(hn::Add(hn::PromoteTo(dd, s), hn::Mul(vdt, hn::PromoteTo(dd, v))),
                              hn::Mul(vdt2, hn::Mul(a, half)));
      return hn::DemoteTo(di, hn::Round(to));
    };
    const auto x = move(x0, vx, ax);
    auto y = move(y0, vy, ay);
    const auto floor = hn::Gt(y, aboveFloor);
    const auto floorF = hn::RebindMask(df, floor);
    y = hn::IfThenElse(floor, floorY, y);
    vy = hn::IfThenElse(floorF, hn::DemoteTo(df, hn::Mul(bounce, hn::PromoteTo(dd, vy))), vy);
    vx = hn::IfThenElse(floorF, hn::DemoteTo(df, hn::Mul(keep, hn::PromoteTo(dd, vx))), vx);
    const auto lockedI = hn::RebindMask(di, locked);
    hn::StoreU(hn::IfThenElse(lockedI, x0, x), di, p.x.data() + i);
    hn::StoreU(hn::IfThenElse(lockedI, y0, y), di, p.y.data() + i);
    hn::StoreU(hn::IfThenElse(locked, vx0, vx), df, p.vx.data() + i);
    hn::StoreU(hn::IfThenElse(locked, vy0, vy), df, p.vy.data() + i);
    hn::StoreU(hn::IfThenElseZero(locked, hn::LoadU(df, fx + i)), df, fx + i);
    hn::StoreU(hn::IfThenElseZero(locked, hn::LoadU(df, fy + i)), df, fy + i);
  }
}

}  // namespace HWY_NAMESPACE
}  // namespace kelvane::bench
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kelvane::bench {

HWY_EXPORT(LimitStep);

namespace {
// Links of the largest group of any target (vectors of 512 bits).
constexpr size_t kPad = 4 * 64 / sizeof(double);
size_t Padded(size_t n) { return (n + kPad - 1) / kPad * kPad; }
}  // namespace

LimitLattice::LimitLattice(const Model& m, float step, float gravity, double floor, float b, float f)
    : dt(step), g(gravity), floorLine(floor), floorY(ToLong(floor)), bounce(b), friction(f) {
  const size_t count = m.Nodes.size() - 1;
  // One spare node at the end for the padding links.
  const size_t nodes = Padded(count + 1);
  x.assign(nodes, 0);
  y.assign(nodes, 0);
  vx.assign(nodes, 0);
  vy.assign(nodes, 0);
  fx.assign(nodes, 0);
  fy.assign(nodes, 0);
  mass.assign(nodes, 1);
  locked.assign(nodes, -1);
  for (size_t i = 0; i < count; ++i) {
    ConstNodeRef n = m.Nodes[i + 1];
    x[i] = n.X;
    y[i] = n.Y;
    vx[i] = n.Vx;
    vy[i] = n.Vy;
    fx[i] = n.Fx;
    fy[i] = n.Fy;
    mass[i] = n.Mass;
    locked[i] = n.Locked ? -1 : 0;
  }
  const size_t links = m.Links.size() - 1;
  n1.assign(Padded(links), static_cast<int32_t>(count));
  n2.assign(Padded(links), static_cast<int32_t>(count));
  rest.assign(Padded(links), 0);
  k.assign(Padded(links), 0);
  length.assign(Padded(links), 0);
  for (size_t j = 0; j < links; ++j) {
    ConstLinkRef l = m.Links[j + 1];
    n1[j] = l.N1 - 1;
    n2[j] = l.N2 - 1;
    rest[j] = l.RestLength;
    k[j] = l.k;
    length[j] = l.CurrentLength;
  }
}

void LimitLattice::Step() { HWY_DYNAMIC_DISPATCH(LimitStep)(*this); }

bool LimitLattice::Matches(const Model& m) const {
  auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    ConstNodeRef n = m.Nodes[i];
    if (n.X != x[i - 1] || n.Y != y[i - 1] || !same(n.Vx, vx[i - 1]) || !same(n.Vy, vy[i - 1]) ||
        !same(n.Fx, fx[i - 1]) || !same(n.Fy, fy[i - 1]))
      return false;
  }
  for (size_t j = 1; j < m.Links.size(); ++j)
    if (!same(m.Links[j].CurrentLength, length[j - 1])) return false;
  return true;
}

}  // namespace kelvane::bench
#endif  // HWY_ONCE
