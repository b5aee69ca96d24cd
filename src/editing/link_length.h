#pragma once
// The length an editing operation gives a link: the distance between its end
// nodes, from the differences of their integer coordinates (first end minus
// second end), held as a single.
#include "model/tables.h"

namespace kelvane {

// False, with `length` untouched, when an end names no node slot.
bool LinkLength(const Model& m, ConstLinkRef l, float& length);

// CurrentLength := the length, and RestLength too when `rest` is set. A link
// whose end names no node slot keeps its lengths.
void SetLinkLength(const Model& m, LinkRef l, bool rest);

}  // namespace kelvane
