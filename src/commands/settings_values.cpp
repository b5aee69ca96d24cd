/*
 * Turns a button key such as "gravity" into a description of the value it edits, then reads or
 * writes that value. FieldOf gives the description, and Place resolves it to an address in the
 * application at each use, so a changed selection is noticed. The clock has no such address, which
 * is why Editable, ValueText and StoreValue test for it before they ask Place.
 */
#include "commands/settings_values.h"

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

struct Row {
  const char* key;
  ValueField field;
};

// Each row sets at most one member pointer, the one its owner selects; the nullptrs before it only
// hold the earlier positions of ValueField. The clock row needs none.
constexpr Row kFields[] = {
    {"gravity", {ValueOwner::World, &World::Gravity}},
    {"friction", {ValueOwner::World, &World::Friction}},
    {"viscosity", {ValueOwner::World, &World::Viscosity}},
    {"wind", {ValueOwner::World, &World::LeftWind}},
    {"bounce", {ValueOwner::World, &World::Bounce}},
    {"interval", {ValueOwner::World, &World::TimeInterval}},
    {"rate", {ValueOwner::Clock}},
    {"speed", {ValueOwner::World, &World::DeltaAngle}},
    {"mass", {ValueOwner::Node, nullptr, &NodeRecord::Mass}},
    {"gforce", {ValueOwner::Node, nullptr, &NodeRecord::Gravity}},
    {"rotate", {ValueOwner::Node, nullptr, &NodeRecord::Rotate}},
    {"direction", {ValueOwner::Node, nullptr, &NodeRecord::Vxo}},
    {"vxo", {ValueOwner::Node, nullptr, &NodeRecord::Vxo}},
    {"velocity", {ValueOwner::Node, nullptr, &NodeRecord::Vyo}},
    {"vyo", {ValueOwner::Node, nullptr, &NodeRecord::Vyo}},
    {"k", {ValueOwner::Link, nullptr, nullptr, &LinkRecord::k}},
    {"angle", {ValueOwner::Link, nullptr, nullptr, &LinkRecord::Angle}},
    {"force", {ValueOwner::Link, nullptr, nullptr, &LinkRecord::Force}},
};

template <typename Table>
std::optional<typename Table::Ref> Live(Table& table, int32_t i) {
  // The -1 and InTable tests come first, so table[i] is read only for an index inside the table.
  if (i != -1 && InTable(table, i) && table[i].Used) return table[i];
  return std::nullopt;
}

// The field's place in the application, nullptr for the clock and for a
// record that is not selected.
float* Place(Kelvane& app, const ValueField& f) {
  switch (f.owner) {
    case ValueOwner::World: return &(app.world.*f.world);
    case ValueOwner::Clock: return nullptr;
    case ValueOwner::Node: {
      const std::optional<NodeRef> n = SelectedNode(app);
      return n ? &n->Field(f.node) : nullptr;
    }
    case ValueOwner::Link: {
      const std::optional<LinkRef> l = SelectedLink(app);
      return l ? &l->Field(f.link) : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<ValueField> FieldOf(std::string_view key) {
  for (const Row& r : kFields)
    if (key == r.key) return r.field;
  return std::nullopt;
}

std::optional<NodeRef> SelectedNode(Kelvane& app) { return Live(app.model.Nodes, app.sel.iSel); }
std::optional<LinkRef> SelectedLink(Kelvane& app) { return Live(app.model.Links, app.sel.iSelLink); }

int32_t OwnerIndex(const Kelvane& app, const ValueField& f) {
  // The raw index is returned without a liveness test, so it may name a record that SelectedNode
  // or SelectedLink would refuse.
  if (f.owner == ValueOwner::Node) return app.sel.iSel;
  if (f.owner == ValueOwner::Link) return app.sel.iSelLink;
  return -1;
}

bool Editable(Kelvane& app, const ValueField& f) { return f.owner == ValueOwner::Clock || Place(app, f); }

std::string ValueText(Kelvane& app, const ValueField& f) {
  if (f.owner == ValueOwner::Clock) return IntText(app.ui.Timer1.Interval);
  const float* v = Place(app, f);
  return v ? app.Text(*v) : std::string();
}

bool StoreValue(Kelvane& app, const ValueField& f, double v) {
  if (f.owner == ValueOwner::Clock) {
    const int32_t ms = ToLong(v);
    // The range is tested after rounding: 65535.4 becomes 65535 and is stored, while 65535.5
    // becomes 65536 and is refused.
    if (ms < 0 || ms > Timer::kMaxInterval) return false;
    app.ui.Timer1.Interval = ms;
    return true;
  }
  float* place = Place(app, f);
  if (!place) return false;
  *place = sng(v);
  return true;
}

}  // namespace kelvane
