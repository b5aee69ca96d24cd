#pragma once
// The link table: the flags, ends, lengths, k and the animator's phase and
// amplitude, which the physics step reads, and the object mark, which a wall
// contact writes on every link, in columns; the fields of the editors and
// the phase angle manager in a record beside them.
#include "model/column_table.h"
#include "model/records.h"

#define KELVANE_LINK_COLUMNS(F) \
  F(bool, Used)                 \
  F(bool, Animator)             \
  F(bool, Barrier)              \
  F(bool, Res3)                 \
  F(int32_t, N1)                \
  F(int32_t, N2)                \
  F(float, RestLength)          \
  F(float, CurrentLength)       \
  F(float, k)                   \
  F(float, Angle)               \
  F(float, Force)

#define KELVANE_LINK_REST(F) \
  F(bool, Res6)              \
  F(int32_t, Res1)           \
  F(int32_t, Res4)           \
  F(float, Res2)             \
  F(float, Res5)

namespace kelvane {

KELVANE_TABLE_LAYOUT(Link, KELVANE_LINK_COLUMNS, KELVANE_LINK_REST)

}  // namespace kelvane
