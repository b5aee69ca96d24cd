#pragma once
// Copies of the selected node or of its object, one grid step right and
// down, the last copy selected.
namespace kelvane {

struct Kelvane;

// "Create &Duplicate Node": the selected node alone, without links.
void mnuDuplicateNode_Click(Kelvane& app);
// "Create Duplicate &Object" and the command toolbar's "duplicate": every
// node and link of the selected node's object.
void mnuDuplicateObject_Click(Kelvane& app);

}  // namespace kelvane
