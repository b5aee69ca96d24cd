#pragma once
// The values that the settings toolbar's value buttons edit: a world value,
// the animation clock's interval, or a field of the selected node or link.
// The custom values and the presets share them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/tables.h"
#include "model/world.h"

namespace kelvane {

struct Kelvane;

enum class ValueOwner { World, Clock, Node, Link };

struct ValueField {
  ValueOwner owner;
  float World::*world = nullptr;
  float NodeRecord::*node = nullptr;
  float LinkRecord::*link = nullptr;
};

// The field a value button's key edits ("direction" and "vxo" edit Vxo,
// "velocity" and "vyo" Vyo); none for the other keys.
std::optional<ValueField> FieldOf(std::string_view key);

// The selected node or link when the selection names a live record of its
// table, else none. Indexes can outlive the records they named, so every
// write goes through these.
std::optional<NodeRef> SelectedNode(Kelvane& app);
std::optional<LinkRef> SelectedLink(Kelvane& app);

// The index of the record the field belongs to (iSel or iSelLink), -1 for
// world values and the clock, which belong to no record.
int32_t OwnerIndex(const Kelvane& app, const ValueField& f);
// True when the field can be written now: always for world values and the
// clock, for a node or link field while one is selected.
bool Editable(Kelvane& app, const ValueField& f);

// The field's value as the user reads it: the clock's interval as a whole
// number, the others by the number convention in the user's locale.
// Only for an editable field.
std::string ValueText(Kelvane& app, const ValueField& f);

// Stores the number v in the field, rounded once: to single precision, or
// for the clock to whole milliseconds, half to even, refusing a result its
// timer cannot hold (outside 0 to 65535). False when nothing was stored.
bool StoreValue(Kelvane& app, const ValueField& f, double v);

}  // namespace kelvane
