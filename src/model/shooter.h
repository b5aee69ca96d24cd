#pragma once
// The shooter: a shooter (a node whose Res1 is not -1) appends a free cannon
// ball at its position, aimed away from its trigger node or, without one,
// along the default shooter direction.
#include <cstdint>

#include "model/tables.h"
#include "model/world.h"

namespace kelvane {

// Fires the selected shooter (`iSel`), or the last one when the selection is
// no shooter; only while the animation runs. True when a ball was appended;
// `iSel` then names the shooter that fired.
bool FireShooter(Model& m, int32_t& iSel, RunState& run, bool running, const World& world,
                 const NodeColouring& colouring);

}  // namespace kelvane
