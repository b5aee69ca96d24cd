#pragma once
// The "&Structures" menu's ring builders: a ring of new nodes around the
// selected node, alone, joined into a closed ring, or with spokes from the
// centre node or long spokes across the ring. They ask for "nodes:radius".
namespace kelvane {

struct Kelvane;

void mnuCreateNodeRing_Click(Kelvane& app);
void mnuCreateConnectedNodeRing_Click(Kelvane& app);
void mnuCreateConnectedNodeRingWithSpokesNo_Click(Kelvane& app);
void mnuCreateConnectedNodeRingWithSpokes_Click(Kelvane& app);
void mnuCreateConnectedNodeRingWithLongSpokes_Click(Kelvane& app);

}  // namespace kelvane
