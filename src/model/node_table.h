#pragma once
// The node table: position, velocity, force, mass, the attraction and
// rotation and the two flags the physics step tests, in columns, and the
// object mark, which a wall contact writes on every node; the other fields
// of each node in a record beside them.
#include "model/column_table.h"
#include "model/records.h"

#define KELVANE_NODE_COLUMNS(F) \
  F(bool, Used)                 \
  F(bool, Locked)               \
  F(bool, Res3)                 \
  F(int32_t, X)                 \
  F(int32_t, Y)                 \
  F(float, Vx)                  \
  F(float, Vy)                  \
  F(float, Fx)                  \
  F(float, Fy)                  \
  F(float, Mass)                \
  F(float, Gravity)             \
  F(float, Rotate)

#define KELVANE_NODE_REST(F) \
  F(bool, JustReleased)      \
  F(bool, BeingDragged)      \
  F(bool, Res7)              \
  F(float, Vxo)              \
  F(float, Vyo)              \
  F(int32_t, color)          \
  F(int32_t, SpriteIndex)    \
  F(int32_t, Res1)           \
  F(float, Res2)             \
  F(int32_t, Res5)           \
  F(float, Res6)             \
  F(CompactText, Sprite)     \
  F(CompactText, Res4)       \
  F(CompactText, Res8)

namespace kelvane {

KELVANE_TABLE_LAYOUT(Node, KELVANE_NODE_COLUMNS, KELVANE_NODE_REST)

}  // namespace kelvane
