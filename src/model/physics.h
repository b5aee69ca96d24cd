#pragma once
// One step of the animation.
namespace kelvane {

struct Kelvane;

// Advances the model by one time step: initial velocities at the start of a
// run, the clock, rotation, spring and animator forces, then every free node
// in index order, and the redraw.
void CalculatePositions(Kelvane& app);

}  // namespace kelvane
