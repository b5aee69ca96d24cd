#pragma once
// What the spring pass reads and writes of every node, the position and the
// force, copied out of the records in the one look at every node that the
// step takes first anyway. The spring pass then works on these compact
// copies as on plain arrays, leaving the much larger records alone, and the
// node pass settles each force back into its record before its turn.
#include <cstdint>
#include <vector>

#include "model/records.h"

namespace kelvane {

class StepNodes {
 public:
  struct Position {
    int32_t x, y;
  };
  struct Force {
    float x, y;
  };

  // What the look at every node tells: whether any node rotates, and which
  // nodes attract others (slots 1 and up, in index order). No step changes
  // these fields, so the answers hold for the whole step.
  bool anyRotation = false;
  std::vector<int32_t> attracting;

  // Looks at every node; with `copy`, also takes the copies.
  void Read(const std::vector<NodeRecord>& nodes, bool copy) {
    anyRotation = false;
    attracting.clear();
    if (copy) {
      position_.resize(nodes.size());
      force_.resize(nodes.size());
    }
    for (size_t k = 0; k < nodes.size(); ++k) {
      const NodeRecord& n = nodes[k];
      anyRotation |= n.Rotate != 0;
      if (k > 0 && n.Gravity != 0) attracting.push_back(static_cast<int32_t>(k));
      if (copy) {
        position_[k] = {n.X, n.Y};
        force_[k] = {n.Fx, n.Fy};
      }
    }
  }

  const Position* positions() const { return position_.data(); }
  Force* forces() { return force_.data(); }
  // Hands node i's force back to its record.
  void Settle(NodeRecord& n, size_t i) const {
    n.Fx = force_[i].x;
    n.Fy = force_[i].y;
  }

 private:
  std::vector<Position> position_;
  std::vector<Force> force_;
};

}  // namespace kelvane
