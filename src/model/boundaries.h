#pragma once
// The floor, the ceiling, the side walls and the barrier links, applied to
// one node at a time inside the physics step's node pass.
#include <cstdint>
#include <vector>

#include "model/object_index.h"
#include "model/tables.h"
#include "numbers/rounding.h"

namespace kelvane {

// The lines of contact and the options that decide the rules, read once
// per step (nothing changes them during a step).
struct BoundaryRules {
  double floorLine = 0, rightLine = 0;  // in twips; the ceiling and left wall are at NodeRadius
  int32_t radius = 0;
  float bounce = 0, friction = 0;
  bool removeAtFloor = false;  // fireworks shown and not persistent
  bool ceiling = false, walls = false, reverseModel = false;
};

// The walls' bookkeeping for one step: whether a wall was touched, and for
// "Reverse Model on Contact" unchecked, which nodes stand at each wall and
// which object the last contact marked.
class WallContacts {
 public:
  bool touched = false;
  // Starts a new step; the buffers are kept from step to step.
  void Reset() {
    touched = false;
    ready_ = false;
    lastPiece_ = -1;
  }
  // Called after node i's own turn has moved it.
  void NodeMoved(const Model& m, const BoundaryRules& r, int32_t i) {
    if (ready_) Track(m, r, i);
  }
  // The wall rule for node i at the left (true) or right wall.
  void Contact(Model& m, const BoundaryRules& r, int32_t i, bool left);
  // Leaves the Res3 marks of the last contact's object, as marking it would.
  void FinishMarks(Model& m);

 private:
  bool ready_ = false;
  PieceFinder pieces_;
  // The links the pieces were found from: while the links stay as they
  // were, from step to step, so do the pieces.
  struct Ends {
    int32_t n1, n2;
    bool used;
    bool operator==(const Ends&) const = default;
  };
  std::vector<Ends> piecesFrom_;
  size_t piecesNodes_ = 0;
  int32_t lastPiece_ = -1;  // the object the last contact marked
  std::vector<int32_t> at_[2];   // node slots that were at or beyond the left [0] / right [1] line when last seen
  std::vector<int32_t> slot_[2]; // position of a node in at_, or -1
  void Prepare(const Model& m, const BoundaryRules& r);
  void Track(int side, int32_t i, bool at);
  void Track(const Model& m, const BoundaryRules& r, int32_t i);
};

// Floor, ceiling and walls for node i, in this order. Inline: it runs for
// every free node of every step.
inline void ApplyEdges(Model& m, int32_t& iSel, const BoundaryRules& r, WallContacts& walls, int32_t i) {
  NodeRef n = m.Nodes[i];
  if (n.Y >= r.floorLine) {
    n.Y = ToLong(r.floorLine);
    n.Vy = sng(-static_cast<double>(r.bounce) * n.Vy);
    n.Vx = sng((1.0 - r.friction) * n.Vx);
    if (r.removeAtFloor) {
      n.Used = false;
      if (i == iSel) iSel = -1;
    }
  }
  if (r.ceiling && n.Y <= r.radius) {
    n.Y = r.radius;
    n.Vy = sng(-static_cast<double>(r.bounce) * n.Vy);
    n.Vx = sng((1.0 - r.friction) * n.Vx);
  }
  if (r.walls) {
    if (n.X <= r.radius)
      walls.Contact(m, r, i, true);
    else if (n.X >= r.rightLine)
      walls.Contact(m, r, i, false);
  }
}

// The barrier links of a step, in index order. Their lengths do not change
// during a step, so a barrier shorter than 1 twip, which ends every test
// before its report, is found once: the barriers after it are never tested.
struct BarrierSet {
  struct Barrier {
    int32_t n1, n2;
    float length;
    // The ends where the step found them, and the box around them beyond
    // which a node is too far away to be pushed.
    int32_t x1, y1, x2, y2;
    int64_t left, right, top, bottom;
    bool fixed;  // both ends locked: only a wall rule can move them

    bool Outside(int64_t x, int64_t y) const { return (x < left) | (x > right) | (y < top) | (y > bottom); }
  };
  std::vector<Barrier> barriers;  // in index order
  bool reports = true;  // false when a short barrier ends every test
  // The box around all barrier boxes, and whether every barrier is fixed.
  int64_t left = 0, right = -1, top = 0, bottom = -1;
  bool allFixed = true;
  // With every barrier fixed, the box cut into bands across: for each band
  // the barriers whose box meets it, in index order, so that a node looks
  // only at the barriers near it.
  int64_t bandHeight = 1;
  std::vector<int32_t> bandStart;  // one more than there are bands
  std::vector<int32_t> bandBarriers;

  // Takes the next used barrier link, in index order.
  void Add(const Model& m, ConstLinkRef l, int32_t radius);
  // Cuts the box into bands, once every barrier is in.
  void MakeBands();
};
// Collects the used barrier links among slots first to last.
BarrierSet CollectBarriers(const Model& m, int32_t radius, int32_t first, int32_t last);

// Pushes a node out of the barriers it touches. Returns false when a barrier
// shorter than 1 twip stopped the test before its report; otherwise, when
// `distance` is asked for, d is the last distance computed (0 when none).
// Without it, barriers that the node is too far from to be pushed are passed
// over without the arithmetic, and d is not meaningful.
// `wallsMoved` tells that a wall rule may have moved nodes during the step.
bool TestBarriers(const Model& m, const BarrierSet& barriers, int32_t radius, float bounce, int32_t& PX,
                  int32_t& PY, float& Vx, float& Vy, float& d, bool distance, bool wallsMoved = true);

}  // namespace kelvane
