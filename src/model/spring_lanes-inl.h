// The spring arithmetic of one vector of links, for every SIMD target that
// foreach_target.h compiles (hence no include guard of the usual kind).
// Each lane does what the plain loop does for one link: single values are
// widened to double, every operation is the same IEEE operation in the same
// order (no fused multiply-add: the core is built with -ffp-contract=off),
// and each stored value is narrowed to single, so the lanes give the plain
// loop's numbers bit for bit.
#if defined(KELVANE_MODEL_SPRING_LANES_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef KELVANE_MODEL_SPRING_LANES_INL_H_
#undef KELVANE_MODEL_SPRING_LANES_INL_H_
#else
#define KELVANE_MODEL_SPRING_LANES_INL_H_
#endif

#include "hwy/highway.h"

HWY_BEFORE_NAMESPACE();
namespace kelvane {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// ddx, ddy: N1 minus N2 as singles; swing: the animator factor; rest, k:
// the link's values. Gives the length L and the share t of the force that
// N1 gains and N2 loses (per axis).
template <class DD, class DF = hn::Rebind<float, DD>>
HWY_INLINE void SpringLanes(DD dd, hn::Vec<DF> ddx, hn::Vec<DF> ddy, hn::Vec<DF> swing, hn::Vec<DF> rest,
                            hn::Vec<DF> k, bool allowZero, hn::Vec<DF>& L, hn::Vec<DF>& tx, hn::Vec<DF>& ty) {
  const DF df;
  const auto dx = hn::PromoteTo(dd, ddx);
  const auto dy = hn::PromoteTo(dd, ddy);
  L = hn::DemoteTo(df, hn::Sqrt(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy))));
  const auto length = hn::PromoteTo(dd, L);
  const auto swung = hn::Mul(hn::PromoteTo(dd, swing), hn::PromoteTo(dd, rest));
  const auto F = hn::PromoteTo(
      dd, hn::DemoteTo(df, hn::Mul(hn::Mul(hn::Sub(length, swung), hn::PromoteTo(dd, k)), hn::Set(dd, 100.0))));
  // A link of length 0 divides by 10 when zero lengths are allowed, and
  // exerts nothing otherwise.
  const auto zero = hn::Eq(length, hn::Zero(dd));
  const auto divisor = hn::IfThenElse(zero, hn::Set(dd, 10.0), length);
  auto sx = hn::Neg(hn::Mul(hn::Div(dx, divisor), F));
  auto sy = hn::Neg(hn::Mul(hn::Div(dy, divisor), F));
  if (!allowZero) {
    sx = hn::IfThenZeroElse(zero, sx);
    sy = hn::IfThenZeroElse(zero, sy);
  }
  tx = hn::DemoteTo(df, sx);
  ty = hn::DemoteTo(df, sy);
}

}  // namespace HWY_NAMESPACE
}  // namespace kelvane
HWY_AFTER_NAMESPACE();

#endif  // per-target include guard
