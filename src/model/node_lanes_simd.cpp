// The node pass's arithmetic in SIMD lanes, compiled for every x86
// instruction set Highway knows; the choice is the step's (step_kernels.h).
#undef HWY_TARGET_INCLUDE
// Highway's foreach_target.h includes this path again for each further target, so the code outside
// the HWY_ONCE block is compiled once per target, in a namespace of its own.
#define HWY_TARGET_INCLUDE "model/node_lanes_simd.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep

#include <limits>

#include "hwy/highway.h"
#include "model/node_lanes.h"
#include "model/step_kernels.h"

HWY_BEFORE_NAMESPACE();
namespace kelvane {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

size_t Lanes() { return hn::Lanes(hn::ScalableTag<double>()); }

// `free`: the columns to store into when the nodes' turns are over at once.
HWY_INLINE bool Motion(const NodeColumns& c, size_t first, const MotionInputs& in, NodeMotion& out,
                       NodeColumns* free) {
  // One lane is one node. The arithmetic runs in double, and Rebind gives float and int32 vectors
  // with the same number of lanes, so lane e belongs to slot first + e.
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const hn::Rebind<int32_t, decltype(dd)> di;
  auto wide = [&](const std::vector<float>& v) { return hn::PromoteTo(dd, hn::LoadU(df, v.data() + first)); };
  const auto vx0 = wide(c.Vx), vy0 = wide(c.Vy), mass = wide(c.Mass);
  auto fx = wide(c.Fx), fy = wide(c.Fy);
  if (in.viscosity != 0 || in.wind != 0) {
    const auto viscosity = hn::Set(dd, in.viscosity), ten = hn::Set(dd, 10.0);
    const auto wind = hn::Set(dd, static_cast<double>(in.wind) * 1000.0);
    // The trip through float is needed: Move stores the new force in the float field Fx before
    // Integrate reads it, and keeping the full double here would give other low bits.
    fx = hn::PromoteTo(dd, hn::DemoteTo(df, hn::Add(hn::Sub(fx, hn::Mul(hn::Mul(viscosity, vx0), ten)), wind)));
    fy = hn::PromoteTo(dd, hn::DemoteTo(df, hn::Sub(fy, hn::Mul(hn::Mul(vy0, viscosity), ten))));
  }
  // Dividing by a mass of 1 changes nothing, and most nodes have it.
  auto ax = fx, ay = fy;
  if (!hn::AllTrue(dd, hn::Eq(mass, hn::Set(dd, 1.0)))) {
    ax = hn::Div(fx, mass);
    ay = hn::Div(fy, mass);
  }
  const auto dt = hn::Set(dd, in.dt);
  // Velocity is rounded to float before the position uses it, because Integrate stores n.Vx first
  // and moves the node by the stored value.
  const auto vx = hn::DemoteTo(df, hn::Add(vx0, hn::Mul(ax, dt)));
  const auto vy = hn::DemoteTo(df, hn::Add(vy0, hn::Mul(hn::Add(ay, hn::Set(dd, in.g)), dt)));
  const auto dt2 = hn::Set(dd, static_cast<double>(in.dt) * in.dt), half = hn::Set(dd, 0.5);
  const auto x0 = hn::PromoteTo(dd, hn::LoadU(di, c.X.data() + first));
  const auto y0 = hn::PromoteTo(dd, hn::LoadU(di, c.Y.data() + first));
  const auto x = hn::Add(hn::Add(x0, hn::Mul(dt, hn::PromoteTo(dd, vx))),
                         hn::Mul(dt2, hn::Mul(ax, half)));
  const auto y = hn::Add(hn::Add(y0, hn::Mul(dt, hn::PromoteTo(dd, vy))),
                         hn::Mul(dt2, hn::Mul(ay, half)));
  // The cases the plain loop treats apart, and positions it saturates.
  const auto inf = hn::Set(dd, std::numeric_limits<double>::infinity());
  // A value strictly between these bounds rounds into int32: 2147483647.4 becomes 2147483647,
  // while 2147483647.5 would tie to the even 2147483648 and is kept out.
  const auto low = hn::Set(dd, -2147483648.5), high = hn::Set(dd, 2147483647.5);
  // Ne is true for NaN, so mass needs the extra Eq with itself; a NaN velocity or position already
  // fails its Lt or Gt.
  const auto plain = hn::And(
      hn::And(hn::And(hn::Ne(mass, hn::Zero(dd)), hn::Eq(mass, mass)),
              hn::And(hn::Lt(hn::Abs(hn::PromoteTo(dd, vx)), inf), hn::Lt(hn::Abs(hn::PromoteTo(dd, vy)), inf))),
      hn::And(hn::And(hn::Gt(x, low), hn::Lt(x, high)), hn::And(hn::Gt(y, low), hn::Lt(y, high))));
  // Rounded to the nearest whole number, ties to even; within range here.
  const auto rx = hn::Round(hn::IfThenElseZero(plain, x)), ry = hn::Round(hn::IfThenElseZero(plain, y));
  if (free != nullptr) {
    const size_t lanes = hn::Lanes(dd);
    bool movable = true;
    // All lanes or none: one unused or locked node, or one that fails the tests below, sends the
    // whole run to out with the columns untouched.
    for (size_t e = 0; e < lanes; ++e) movable &= c.Used[first + e].value & !c.Locked[first + e].value;
    // The rounded y is tested, as the node pass does with ahead.y; a node landing exactly on
    // floorLine is left to its own turn.
    auto inside = hn::And(plain, hn::Lt(ry, hn::Set(dd, in.floorLine)));
    if (in.ceiling) inside = hn::And(inside, hn::Gt(ry, hn::Set(dd, static_cast<double>(in.radius))));
    if (movable && hn::AllTrue(dd, inside)) {
      // Free passes the same table as c and free, so these stores must follow every load from c.
      NodeColumns& w = *free;
      hn::StoreU(vx, df, w.Vx.data() + first);
      hn::StoreU(vy, df, w.Vy.data() + first);
      hn::StoreU(hn::DemoteTo(di, rx), di, w.X.data() + first);
      hn::StoreU(hn::DemoteTo(di, ry), di, w.Y.data() + first);
      hn::StoreU(hn::Zero(df), df, w.Fx.data() + first);
      hn::StoreU(hn::Zero(df), df, w.Fy.data() + first);
      return true;
    }
  }
  hn::Store(vx, df, out.vx);
  hn::Store(vy, df, out.vy);
  hn::Store(hn::DemoteTo(di, rx), di, out.x);
  hn::Store(hn::DemoteTo(di, ry), di, out.y);
  hn::Store(hn::DemoteTo(di, hn::IfThenElseZero(plain, hn::Set(dd, 1.0))), di, out.plain);
  return false;
}

void Ahead(const NodeColumns& c, size_t first, const MotionInputs& in, NodeMotion& out) {
  Motion(c, first, in, out, nullptr);
}

bool Free(NodeColumns& c, size_t first, const MotionInputs& in, NodeMotion& out) {
  return Motion(c, first, in, out, &c);
}

}  // namespace HWY_NAMESPACE
}  // namespace kelvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kelvane {

HWY_EXPORT(Lanes);
HWY_EXPORT(Ahead);
HWY_EXPORT(Free);

size_t MotionLanes() {
  const hwy::ChosenTarget* target = StepTarget();
  return target != nullptr ? (*HWY_DISPATCH_TABLE(Lanes)[target->GetIndex()])() : 0;
}

// Precondition, also for MoveFree: MotionLanes() is not 0, since a null StepTarget() has no index
// to dispatch on. NodePass calls both only then.
void MoveAhead(const NodeColumns& nodes, size_t first, const MotionInputs& in, NodeMotion& out) {
  (*HWY_DISPATCH_TABLE(Ahead)[StepTarget()->GetIndex()])(nodes, first, in, out);
}

bool MoveFree(NodeColumns& nodes, size_t first, const MotionInputs& in, NodeMotion& out) {
  return (*HWY_DISPATCH_TABLE(Free)[StepTarget()->GetIndex()])(nodes, first, in, out);
}

}  // namespace kelvane
#endif  // HWY_ONCE
