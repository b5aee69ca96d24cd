#pragma once
// Small functions that several parts share: grid snapping, vector angles,
// trigger nodes and random colours.
#include <cstdint>

namespace kelvane {

struct Model;
class RandomSource;

// Rounds a coordinate to the grid while the "snap" button is down. A grid
// step that rounds to 0 or less snaps nothing.
float SnapToGrid(float P, float gridSize, bool snapDown);

// Direction of a screen vector (y grows downwards), counter-clockwise from
// +x, in radians from 0 up to just under 2 pi.
float GetVectorAngle(float Vx, float Vy);

// The node at the other end of the lowest-numbered used link of iSel; 0 when
// there is none.
int32_t GetTriggerNode(const Model& m, int32_t iSel);

// A random 24-bit colour, red in the low byte.
int32_t GetRandomColor(RandomSource& random);

}  // namespace kelvane
