#pragma once
namespace kelvane {

struct Kelvane;

// "Create Node at Link &Midpoint": splits the selected link into two links
// of half its lengths that meet in a new node at its midpoint.
void mnuCreateNodeAtMidpoint_Click(Kelvane& app);

}  // namespace kelvane
