#pragma once
// The spring and animator forces of the links, the step's costliest pass.
// It runs either as a plain loop or several links at a time in SIMD lanes
// (see step_kernels.h); every choice gives the same numbers, bit for bit.
#include <cmath>
#include <cstdint>

#include "model/tables.h"
#include "numbers/rounding.h"

namespace kelvane {

constexpr double kDegree = 0.01745;  // degrees to radians, as the model defines it

// What the pass reads besides the tables, once per step.
struct SpringInputs {
  double phase = 0;     // w times AnimationTime
  float swing = 0;      // |phase|, rounded
  bool animate = false;  // "animation" down
  bool allowZero = false;  // "Allow Zero Length Links"
};

// The slots of the first and last used barrier links (0 when there is none).
struct BarrierRange {
  int32_t first = 0, last = 0;
};

// Adds every used link's spring force to its ends, in link order, and
// stores its CurrentLength, with the implementation in use.
BarrierRange SpringForces(Model& m, const SpringInputs& in);
// The same as the plain loop, one link after the other.
BarrierRange SpringForcesScalar(Model& m, const SpringInputs& in);

// The factor that swings an animator's rest length.
inline float SwingFactor(ConstLinkRef l, const SpringInputs& in) {
  if (l.Animator && in.animate && sng(l.Angle * kDegree) < in.swing)
    return sng(l.Force * std::sin(in.phase - l.Angle * kDegree) + 1.0);
  return 1.0f;
}

}  // namespace kelvane
