#pragma once
// The velocity and position of a run of consecutive node slots, worked out
// in SIMD lanes ahead of their turns in the node pass: viscosity and wind,
// then the integration, with the plain loop's numbers bit for bit. A lane
// that cannot tell (a mass of 0 or not a number, a velocity that is not
// finite, a position beyond 32 bits) leaves its node to the plain loop.
#include <cstddef>
#include <cstdint>

#include "model/node_table.h"

namespace kelvane {

struct MotionInputs {
  float dt = 0, g = 0, viscosity = 0, wind = 0;
  // The floor and ceiling, for MoveFree.
  double floorLine = 0;
  int32_t radius = 0;
  bool ceiling = false;
};

struct NodeMotion {
  static constexpr size_t kMax = 16;
  alignas(64) float vx[kMax], vy[kMax];
  alignas(64) int32_t x[kMax], y[kMax];
  alignas(64) int32_t plain[kMax];  // 1 where the lane's values stand
};

// Lanes of the chosen SIMD target; 0 with the scalar loops.
size_t MotionLanes();

// For the MotionLanes() nodes from slot `first` on, as they stand now.
void MoveAhead(const NodeColumns& nodes, size_t first, const MotionInputs& in, NodeMotion& out);
// The same; but when every one of those nodes is used and free, its lane's
// values stand and it meets neither floor nor ceiling, they are stored in
// the columns at once, the forces cleared, and the answer is true: the
// nodes' turns are over when nothing else acts on them in their turn.
bool MoveFree(NodeColumns& nodes, size_t first, const MotionInputs& in, NodeMotion& out);

}  // namespace kelvane
