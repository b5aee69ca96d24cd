#pragma once
// One axis of the hit box: is the pointer coordinate v strictly within r of
// a point? The rules are those of the hit tests; the axis classes answer the
// same question with the pointer's part worked out once per scan, so that a
// scan over a large model costs a couple of integer comparisons per item.
#include <cmath>
#include <cstdint>

#include "numbers/rounding.h"

namespace kelvane {

// An integer point p: the edges p - r and p + r are formed exactly and
// compared with v in double precision.
inline bool IntegerPointHit(int32_t p, int32_t r, float v) {
  const double d = v;
  return d > static_cast<double>(int64_t{p} - r) && d < static_cast<double>(int64_t{p} + r);
}

// A link midpoint: half the sum of its ends' coordinates a and b, held as a
// single (so it may lie on a half twip); the edges are rounded to single
// precision before the comparison.
inline bool MidpointHit(int32_t a, int32_t b, int32_t r, float v) {
  const float m = sng(static_cast<double>(int64_t{a} + b) / 2.0);
  return v > sng(static_cast<double>(m) - r) && v < sng(static_cast<double>(m) + r);
}

namespace hit_box_detail {
// The whole numbers n with x - r < n < x + r, as lo..hi (empty when lo > hi).
inline void OpenRange(double x, int64_t r, int64_t& lo, int64_t& hi) {
  if (!(std::fabs(x) < 1099511627776.0)) {  // NaN, or beyond 2^40: no 32-bit point is that near
    lo = 1;
    hi = 0;
    return;
  }
  lo = static_cast<int64_t>(std::floor(x)) + 1 - r;
  hi = static_cast<int64_t>(std::ceil(x)) - 1 + r;
}
}  // namespace hit_box_detail

// IntegerPointHit for a fixed v and r.
class IntegerAxis {
 public:
  IntegerAxis(float v, int32_t r) { hit_box_detail::OpenRange(v, r, lo_, hi_); }
  bool Hit(int32_t p) const { return p >= lo_ && p <= hi_; }

 private:
  int64_t lo_, hi_;
};

// MidpointHit for a fixed v and r. While |a + b| + 2|r| < 2^24 every value
// on the way is a whole or half number that a single holds exactly, so the
// test is exactly a range test on the sum; beyond that the single
// precision rule itself is applied.
class MidpointAxis {
 public:
  MidpointAxis(float v, int32_t r) : v_(v), r_(r) {
    exact_ = (int64_t{1} << 24) - 2 * std::abs(int64_t{r});
    hit_box_detail::OpenRange(2.0 * v, 2 * int64_t{r}, lo_, hi_);
  }
  bool Hit(int32_t a, int32_t b) const {
    const int64_t s = int64_t{a} + b;
    if (s > -exact_ && s < exact_) return s >= lo_ && s <= hi_;
    return MidpointHit(a, b, r_, v_);
  }

 private:
  float v_;
  int32_t r_;
  int64_t exact_, lo_, hi_;
};

}  // namespace kelvane
