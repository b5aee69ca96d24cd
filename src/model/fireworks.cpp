#include "model/fireworks.h"

#include <cmath>

#include "numbers/rounding.h"
#include "platform/random_source.h"

namespace kelvane {

namespace {

constexpr double kBurstSpeed = 5000;

// A whole number from lo to hi of the way across `size`.
double Between(RandomSource& random, double size, double lo, double hi) {
  return std::floor((hi * size - lo * size + 1) * random.Rnd() + lo * size);
}

// Appends 10 to 60 nodes spread evenly round the circle, each moving outward
// at the burst speed. A ring places each node at a random distance of its own
// from the centre (drawn before the node's colour); a point burst starts them
// all at the centre.
Burst AddBurst(Model& m, RandomSource& random, const NodeColouring& colouring, BurstCentre c, bool ring) {
  random.Randomize();
  Burst b;
  b.n = static_cast<int32_t>(std::floor(51 * random.Rnd() + 10));
  NodeTable& nodes = m.Nodes;
  nodes.reserve(nodes.size() + static_cast<size_t>(b.n));
  const float step = sng(6.283 / b.n);
  for (int32_t j = 0; j < b.n; ++j) {
    b.R = ring ? static_cast<int32_t>(std::floor(2001 * random.Rnd())) : 0;
    // Measured from the downward y axis towards +x.
    const double theta = static_cast<double>(step) * j;
    const double sin = std::sin(theta), cos = std::cos(theta);
    NodeRecord node = NewNode(colouring, ToLong(b.R * sin + c.x), ToLong(b.R * cos + c.y));
    node.Vx = sng(kBurstSpeed * sin);
    node.Vy = sng(kBurstSpeed * cos);
    nodes.push_back(std::move(node));
  }
  return b;
}

}  // namespace

BurstCentre FireworksCentre(RandomSource& random, double width, double height) {
  BurstCentre c;
  c.y = Between(random, height, 0.2, 0.4);
  c.x = Between(random, width, 0.4, 0.6);
  return c;
}

Burst FireworksTick(Model& m, int32_t& tick, RandomSource& random, const NodeColouring& colouring,
                    BurstCentre c) {
  ++tick;
  // Before this tick's bursts, so that their nodes keep moving outward.
  if (tick % 3 == 0)
    for (NodeRef n : m.Nodes) n.Vx = -n.Vx;
  Burst last;
  if (tick % 5 == 0) last = AddBurst(m, random, colouring, c, true);
  if (tick % 2 != 0) last = AddBurst(m, random, colouring, c, false);
  return last;
}

}  // namespace kelvane
