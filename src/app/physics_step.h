#pragma once
// The physics step as the program runs it on every tick: it reads the world
// values and the options once, steps the model, and shows the results on
// the screen and in the status panels.
#include <cstdint>

#include "model/boundaries.h"

namespace kelvane {

struct Kelvane;

// Advances the model by one time step: initial velocities at the start of a
// run, the clock, rotation, spring and animator forces, then every free node
// in index order, and the redraw.
void CalculatePositions(Kelvane& app);

// The boundary rules of the current options and drawing area.
BoundaryRules ReadBoundaryRules(const Kelvane& app);

// The barrier test of one node over every barrier link, writing the
// distance to status panel 5.
void BarrierTest(Kelvane& app, int32_t& PX, int32_t& PY, float& Vx, float& Vy, float& tt);

}  // namespace kelvane
