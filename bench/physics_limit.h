#pragma once
// The limit for the physics step: the work its spring pass and node pass
// must do on the benchmark lattice, at the model's precision, over plain
// arrays and in SIMD lanes. It gives the step's numbers, so it measures
// nothing less than the step does.
#include <cstdint>
#include <vector>

#include "model/tables.h"

namespace kelvane::bench {

struct LimitLattice {
  // Nodes 0 .. count-1 are the model's slots 1 .. count; the arrays are
  // padded with nodes and links that exert and feel nothing.
  std::vector<int32_t> x, y;
  std::vector<float> vx, vy, fx, fy, mass;
  std::vector<int32_t> locked;  // all bits set when locked
  std::vector<int32_t> n1, n2;
  std::vector<float> rest, k, length;
  float dt = 0.02f, g = 0;
  double floorLine = 0;
  int32_t floorY = 0;
  float bounce = 0, friction = 0;

  // From a model of used, unanimated links between used nodes.
  LimitLattice(const Model& m, float dt, float g, double floorLine, float bounce, float friction);
  void Step();
  // Whether the model holds the same numbers, bit for bit.
  bool Matches(const Model& m) const;
};

}  // namespace kelvane::bench
