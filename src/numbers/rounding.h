#pragma once
// Storage rules for numbers: expressions are evaluated in double and stored
// as float; positions and other whole numbers are stored as the nearest
// 32-bit integer, ties to even. Out-of-range values saturate here, in one
// place, instead of being undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace kelvane {

// Round a double expression to single precision for storage.
inline float sng(double v) { return static_cast<float>(v); }

// Nearest 32-bit integer, ties to even. NaN gives 0; values beyond the
// range give the nearest end of the range.
inline int32_t ToLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.5) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.5) return std::numeric_limits<int32_t>::min();
  // Adding and taking away 1.5 * 2^52 rounds to a whole number under the
  // default rounding mode (ties to even), without a library call. Without
  // fast-math the compiler may not fold the two operations away.
  constexpr double kShift = 6755399441055744.0;
  return static_cast<int32_t>((v + kShift) - kShift);
}

// Saturate a 64-bit intermediate (differences and sums of positions) to 32 bits.
inline int32_t Clamp32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Difference of two positions as a single-precision value. It is formed
// exactly (in 64 bits), so positions far outside the drawing area cannot
// overflow.
inline float DiffF(int32_t a, int32_t b) {
  return static_cast<float>(static_cast<int64_t>(a) - static_cast<int64_t>(b));
}

}  // namespace kelvane
