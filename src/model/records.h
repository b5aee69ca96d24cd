#pragma once
// The two record types of the model: the value of one node or link, for
// copies, the project files and the tests. Field names are those of the
// project file; their order there is given by the file format. The model's
// tables hold the same fields by column (node_table.h, link_table.h).
#include <cstdint>
#include <string>

#include "model/compact_text.h"

namespace kelvane {

struct NodeRecord {
  bool Used = false;
  bool Locked = false;
  bool JustReleased = false;
  bool BeingDragged = false;
  int32_t X = 0;  // twips of the drawing area
  int32_t Y = 0;  // twips, growing downwards
  float Vx = 0, Vy = 0;
  float Fx = 0, Fy = 0;
  float Mass = 0;
  float Gravity = 0;  // the node's own attraction of other nodes
  float Rotate = 0;
  float Vxo = 0, Vyo = 0;
  int32_t color = 0;  // 24-bit, red in the low byte
  int32_t SpriteIndex = 0;  // position of Sprite in the sprite list; not stored
  int32_t Res1 = 0;  // shooter's trigger: -1 not a shooter, 0 unknown, k node k
  float Res2 = 0;
  bool Res3 = false;  // marked as part of the selected object
  bool Res7 = false;
  int32_t Res5 = 0;
  float Res6 = 0;
  CompactText Sprite;
  CompactText Res4;
  CompactText Res8;

  bool operator==(const NodeRecord&) const = default;
};

struct LinkRecord {
  bool Used = false;
  bool Animator = false;
  bool Barrier = false;
  bool Res3 = false;  // marked as part of the selected object
  int32_t N1 = 0, N2 = 0;
  float RestLength = 0;
  float CurrentLength = 0;
  float k = 0;
  float Angle = 0;  // animator phase, degrees
  float Force = 0;  // animator amplitude
  int32_t Res1 = 0;  // x of the link's marker in the phase angle manager
  int32_t Res4 = 0;  // y of that marker
  float Res2 = 0;
  float Res5 = 0;
  bool Res6 = false;

  bool operator==(const LinkRecord&) const = default;
};

}  // namespace kelvane
