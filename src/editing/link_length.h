#pragma once
// The length an editing operation gives a link: the distance between its end
// nodes, from the differences of their integer coordinates (first end minus
// second end), held as a single. Inline: the builders set it on every link
// they make, and a slot's view passed to a call costs more than the sum.
#include <cmath>
#include <cstdint>

#include "model/tables.h"
#include "numbers/rounding.h"

namespace kelvane {

// False, with `length` untouched, when an end names no node slot.
inline bool LinkLength(const Model& m, ConstLinkRef l, float& length) {
  if (!InTable(m.Nodes, l.N1) || !InTable(m.Nodes, l.N2)) return false;
  ConstNodeRef a = m.Nodes[l.N1];
  ConstNodeRef b = m.Nodes[l.N2];
  // The differences are exact in 64 bits, so far-apart nodes cannot overflow.
  const double dx = static_cast<double>(int64_t{a.X} - b.X);
  const double dy = static_cast<double>(int64_t{a.Y} - b.Y);
  length = sng(std::sqrt(dx * dx + dy * dy));
  return true;
}

// CurrentLength := the length, and RestLength too when `rest` is set. A link
// whose end names no node slot keeps its lengths.
inline void SetLinkLength(const Model& m, LinkRef l, bool rest) {
  float length;
  if (!LinkLength(m, l, length)) return;
  l.CurrentLength = length;
  if (rest) l.RestLength = length;
}

}  // namespace kelvane
