#pragma once
#include <cstdint>

namespace kelvane {

struct Kelvane;

// Light grey dots at the grid points of the drawing area, while the "grid"
// button is down; only as far as its canvas can show them.
void DisplayGrid(Kelvane& app);

// The grid step the dots use: GridSize rounded, or 0 when no grid is drawn.
// Steps below the smallest one the grid-size dialog accepts (50) can only
// come from a damaged settings store; they draw no grid, since a tiny step
// would put millions of dots on every redraw.
int64_t GridStep(float gridSize);

}  // namespace kelvane
