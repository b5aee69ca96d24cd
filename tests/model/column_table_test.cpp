/*
 * Checks that tables which keep each field in a column of its own still behave like arrays of
 * whole records. Records filled with distinct values go in through every kind of write used here
 * (push, resize, slot assignment, move, range copy, member pointer) and are compared as whole
 * records when read back, so a column left out of one of these paths makes a comparison fail.
 */
#include "model/column_table.h"

#include <gtest/gtest.h>

#include "model/tables.h"
#include "shell/record_fields.h"

namespace kelvane {
namespace {

// Every field of its own non-default value, so that a field the table loses
// or mixes up shows.
NodeRecord FullNode(int32_t seed) {
  // The same field differs from seed to seed, so a mixed-up slot shows as well as a mixed-up
  // column. The halves in the float fields would be lost if a value passed through an integer.
  NodeRecord n;
  n.Used = n.Locked = n.JustReleased = n.BeingDragged = n.Res3 = n.Res7 = true;
  n.X = seed + 1;
  n.Y = seed + 2;
  n.Vx = seed + 3.5f;
  n.Vy = seed + 4.5f;
  n.Fx = seed + 5.5f;
  n.Fy = seed + 6.5f;
  n.Mass = seed + 7.5f;
  n.Gravity = seed + 8.5f;
  n.Rotate = seed + 9.5f;
  n.Vxo = seed + 10.5f;
  n.Vyo = seed + 11.5f;
  n.color = seed + 12;
  n.SpriteIndex = seed + 13;
  n.Res1 = seed + 14;
  n.Res2 = seed + 15.5f;
  n.Res5 = seed + 16;
  n.Res6 = seed + 17.5f;
  n.Sprite = "sprite" + std::to_string(seed);
  n.Res4 = "four" + std::to_string(seed);
  n.Res8 = "eight" + std::to_string(seed);
  return n;
}

LinkRecord FullLink(int32_t seed) {
  LinkRecord l;
  l.Used = l.Animator = l.Barrier = l.Res3 = l.Res6 = true;
  l.N1 = seed + 1;
  l.N2 = seed + 2;
  l.RestLength = seed + 3.5f;
  l.CurrentLength = seed + 4.5f;
  l.k = seed + 5.5f;
  l.Angle = seed + 6.5f;
  l.Force = seed + 7.5f;
  l.Res1 = seed + 8;
  l.Res4 = seed + 9;
  l.Res2 = seed + 10.5f;
  l.Res5 = seed + 11.5f;
  return l;
}

TEST(ColumnTable, ASlotGivesBackEveryFieldOfTheRecordItTook) {
  // The table starts with slot 0 holding a default record, so the first push lands in slot 1.
  NodeTable nodes{1};
  nodes.push_back(FullNode(10));
  NodeRecord moved = FullNode(20);
  nodes.push_back(std::move(moved));
  nodes.resize(4);
  nodes[3] = FullNode(30);
  EXPECT_EQ(NodeRecord(nodes[0]), NodeRecord{});
  EXPECT_EQ(NodeRecord(nodes[1]), FullNode(10));
  EXPECT_EQ(NodeRecord(nodes[2]), FullNode(20));
  EXPECT_EQ(NodeRecord(nodes[3]), FullNode(30));

  LinkTable links{1};
  links.push_back(FullLink(10));
  // The new slot is returned as a view; the assignment has to write through it into the columns.
  links.emplace_back() = FullLink(20);
  EXPECT_EQ(LinkRecord(links[0]), LinkRecord{});
  EXPECT_EQ(LinkRecord(links[1]), FullLink(10));
  EXPECT_EQ(LinkRecord(links[2]), FullLink(20));
}

TEST(ColumnTable, AViewWritesOnlyItsOwnSlotAndField) {
  NodeTable nodes{FullNode(0), FullNode(100), FullNode(200)};
  // A view held by value still refers to the table: the writes below must change slot 1 itself.
  NodeRef n = nodes[1];
  n.Vx = -1;
  n.Sprite = "changed";
  nodes[2] = nodes[0];  // slot to slot, by value
  NodeRecord expected = FullNode(100);
  expected.Vx = -1;
  expected.Sprite = "changed";
  EXPECT_EQ(nodes[0], FullNode(0));
  EXPECT_EQ(nodes[1], expected);
  // Slot 2 would still hold FullNode(200) if assigning one view to another only re-aimed the view.
  EXPECT_EQ(nodes[2], FullNode(0));
}

TEST(ColumnTable, MovesAndCopiesOfSlotsKeepEveryField) {
  NodeTable nodes{NodeRecord{}, FullNode(1), FullNode(2), FullNode(3)};
  nodes.Move(3, 1);
  EXPECT_EQ(nodes[1], FullNode(3));
  NodeTable copy(4);
  // The end of the range is exclusive and slots keep their index: 1 and 2 are copied, 3 stays at
  // its default.
  copy.CopySlots(nodes, 1, 3);
  EXPECT_EQ(copy[0], NodeRecord{});
  EXPECT_EQ(copy[1], FullNode(3));
  EXPECT_EQ(copy[2], FullNode(2));
  EXPECT_EQ(copy[3], NodeRecord{});
}

// The member pointers of the record (those the project file walks) name
// the same field of a slot.
template <typename Table, typename R, size_t N>
void ExpectFieldsMatch(Table& table, const R& full, const std::array<RecordField<R>, N>& fields) {
  // Each pass writes a single field through its member pointer and expects all the others to stay
  // at their defaults. This also tells the booleans apart, which FullNode sets all to the same
  // value.
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(i);
    // Clears what the previous pass wrote.
    table.assign(2, R{});
    const RecordField<R>& f = fields[i];
    R expected{};
    switch (f.kind) {
      // Assignment runs from right to left: `expected` takes the value first, then the slot takes
      // the same one. `kind` says which of the member pointers in `f` to use.
      case FieldKind::Bool: table[1].Field(f.b) = expected.*f.b = full.*f.b; break;
      case FieldKind::Long: table[1].Field(f.l) = expected.*f.l = full.*f.l; break;
      case FieldKind::Single: table[1].Field(f.f) = expected.*f.f = full.*f.f; break;
      case FieldKind::Text: table[1].Field(f.s) = expected.*f.s = full.*f.s; break;
    }
    EXPECT_EQ(R(table[1]), expected);
  }
}

TEST(ColumnTable, AMemberPointerOfTheRecordNamesTheSameFieldOfASlot) {
  NodeTable nodes;
  ExpectFieldsMatch(nodes, FullNode(0), kNodeFields);
  LinkTable links;
  ExpectFieldsMatch(links, FullLink(0), kLinkFields);
  // The passes above left two slots in `nodes`, so slot 1 exists and the exception comes from the
  // pointer, which names no field.
  EXPECT_THROW(nodes[1].Field(static_cast<float NodeRecord::*>(nullptr)), std::invalid_argument);
}

// Adds up the element sizes of the columns. A string counts as its object without any text it
// keeps on the heap, just as it does in sizeof of the record, so the two figures can be compared.
template <typename Table>
size_t BytesPerSlot(Table& table) {
  size_t bytes = 0;
  table.resize(1);
  Table::Layout::Each(table.columns(), [&](auto& column) { bytes += sizeof(column[0]); });
  return bytes;
}

TEST(ColumnTable, ASlotTakesNoMoreMemoryThanARecord) {
  NodeTable nodes;
  LinkTable links;
  // At most, not equal: a record may carry padding between its fields that separate columns do not
  // need.
  EXPECT_LE(BytesPerSlot(nodes), sizeof(NodeRecord));
  EXPECT_LE(BytesPerSlot(links), sizeof(LinkRecord));
}

}  // namespace
}  // namespace kelvane
