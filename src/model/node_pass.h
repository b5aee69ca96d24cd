#pragma once
// The node pass of the physics step: every free node in index order is
// pulled by the attracting nodes, slowed by viscosity, pushed by the wind,
// moved, and then meets the floor, the ceiling, the walls and the barriers.
// A node moved earlier in the pass is seen where it now stands.
#include <cstdint>
#include <vector>

#include "model/boundaries.h"
#include "model/physics.h"

namespace kelvane {

// `attracting`: the slots whose Gravity is not 0, in index order.
void NodePass(Model& m, const StepOptions& o, const std::vector<int32_t>& attracting, const BarrierSet& barriers,
              int32_t& iSel, StepReport& report);

}  // namespace kelvane
