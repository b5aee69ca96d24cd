#pragma once
// The fireworks: each tick during a run reverses every horizontal velocity
// on every third tick and adds bursts of free nodes around a centre in the
// upper middle of the drawing area: a ring on every fifth tick, a point
// burst on every odd one.
#include <cstdint>

#include "model/tables.h"

namespace kelvane {

class RandomSource;

// A table with more slots than this is cleared before a tick's bursts.
constexpr int32_t kFireworksMostSlots = 400;

struct BurstCentre {
  double x, y;
};

struct Burst {
  int32_t n = 0;  // nodes made
  int32_t R = 0;  // the last radius drawn
};

// A random whole-twip centre for this tick's bursts in a drawing area of
// the given size.
BurstCentre FireworksCentre(RandomSource& random, double width, double height);

// Counts the tick and makes its reversal and bursts. Returns the last burst
// made, or no nodes on a tick without one.
Burst FireworksTick(Model& m, int32_t& tick, RandomSource& random, const NodeColouring& colouring,
                    BurstCentre c);

}  // namespace kelvane
