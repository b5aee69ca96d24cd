/*
 * Measures the straight distance between a link's two end nodes and stores it as the link's
 * current length and, on request, its rest length.
 */
#include "editing/link_length.h"

#include <cmath>

#include "numbers/rounding.h"

namespace kelvane {

bool LinkLength(const Model& m, ConstLinkRef l, float& length) {
  if (!InTable(m.Nodes, l.N1) || !InTable(m.Nodes, l.N2)) return false;
  ConstNodeRef a = m.Nodes[l.N1];
  ConstNodeRef b = m.Nodes[l.N2];
  // The differences are exact in 64 bits, so far-apart nodes cannot overflow.
  const double dx = static_cast<double>(int64_t{a.X} - b.X);
  const double dy = static_cast<double>(int64_t{a.Y} - b.Y);
  // Rounded to single once, after the root: offsets of 300 and 400 give 500.
  length = sng(std::sqrt(dx * dx + dy * dy));
  return true;
}

void SetLinkLength(const Model& m, LinkRef l, bool rest) {
  float length;
  if (!LinkLength(m, l, length)) return;
  l.CurrentLength = length;
  if (rest) l.RestLength = length;
}

}  // namespace kelvane
