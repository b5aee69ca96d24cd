#pragma once
// The fields of the node and link record lines of a project file, in the
// order of the file. The writer and the reader both walk these tables, so
// the two can never disagree about the order.
#include <array>
#include <cstdint>
#include "model/records.h"

namespace kelvane {

enum class FieldKind { Bool, Long, Single, Text };

template <typename R>
struct RecordField {
  FieldKind kind;
  bool R::*b = nullptr;
  int32_t R::*l = nullptr;
  float R::*f = nullptr;
  CompactText R::*s = nullptr;
};

template <typename R>
constexpr RecordField<R> Field(bool R::*m) {
  return {FieldKind::Bool, m, nullptr, nullptr, nullptr};
}
template <typename R>
constexpr RecordField<R> Field(int32_t R::*m) {
  return {FieldKind::Long, nullptr, m, nullptr, nullptr};
}
template <typename R>
constexpr RecordField<R> Field(float R::*m) {
  return {FieldKind::Single, nullptr, nullptr, m, nullptr};
}
template <typename R>
constexpr RecordField<R> Field(CompactText R::*m) {
  return {FieldKind::Text, nullptr, nullptr, nullptr, m};
}

// SpriteIndex is not stored: the reader looks it up in the sprite list.
inline constexpr std::array<RecordField<NodeRecord>, 25> kNodeFields = {
    Field(&NodeRecord::Used),   Field(&NodeRecord::X),         Field(&NodeRecord::Y),
    Field(&NodeRecord::Vx),     Field(&NodeRecord::Vy),        Field(&NodeRecord::Fx),
    Field(&NodeRecord::Fy),     Field(&NodeRecord::Mass),      Field(&NodeRecord::Locked),
    Field(&NodeRecord::JustReleased), Field(&NodeRecord::BeingDragged), Field(&NodeRecord::Gravity),
    Field(&NodeRecord::Vxo),    Field(&NodeRecord::Vyo),       Field(&NodeRecord::Rotate),
    Field(&NodeRecord::Sprite), Field(&NodeRecord::color),     Field(&NodeRecord::Res1),
    Field(&NodeRecord::Res2),   Field(&NodeRecord::Res3),      Field(&NodeRecord::Res4),
    Field(&NodeRecord::Res5),   Field(&NodeRecord::Res6),      Field(&NodeRecord::Res7),
    Field(&NodeRecord::Res8),
};

inline constexpr std::array<RecordField<LinkRecord>, 16> kLinkFields = {
    Field(&LinkRecord::Used),   Field(&LinkRecord::N1),     Field(&LinkRecord::N2),
    Field(&LinkRecord::RestLength), Field(&LinkRecord::CurrentLength), Field(&LinkRecord::k),
    Field(&LinkRecord::Animator), Field(&LinkRecord::Angle), Field(&LinkRecord::Force),
    Field(&LinkRecord::Barrier), Field(&LinkRecord::Res1),  Field(&LinkRecord::Res2),
    Field(&LinkRecord::Res3),   Field(&LinkRecord::Res4),   Field(&LinkRecord::Res5),
    Field(&LinkRecord::Res6),
};

}  // namespace kelvane
