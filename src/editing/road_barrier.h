#pragma once
namespace kelvane {

struct Kelvane;

// "Create &Road Barrier": an uneven road of eleven locked nodes and ten
// barrier links across the bottom of the drawing area, followed by one empty
// link slot.
void mnuCreateRoad_Click(Kelvane& app);

}  // namespace kelvane
