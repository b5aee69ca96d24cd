#pragma once
// The fire command: a shooter (a node whose Res1 is not -1) appends a free
// cannon ball at its position, aimed away from its trigger node or, without
// one, along the default shooter direction.
namespace kelvane {

struct Kelvane;

// Fires the selected shooter, or the last one when the selection is no
// shooter; only while the animation runs.
void mnuFire_Click(Kelvane& app);

}  // namespace kelvane
