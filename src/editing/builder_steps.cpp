/*
 * Holds the common course of a build: check the selection, reserve room, append, then select and
 * redraw, or refuse with a beep. MakeRoom has to precede the first append, so that a refusal
 * leaves the tables as they were. NewLink only fills a record for the caller to append, and its
 * end nodes must already be in the table because the length is measured from them.
 */
#include "editing/builder_steps.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "app/kelvane.h"
#include "editing/link_length.h"

namespace kelvane {

namespace {

constexpr int64_t kMostSlots = int64_t{std::numeric_limits<int32_t>::max()} + 1;  // slot 0 included

// Capacity for `extra` more slots, grown as appending would grow it, so that
// many small builds on a large table stay linear.
template <typename Table>
void Reserve(Table& table, size_t extra) {
  const size_t needed = table.size() + extra;
  if (needed <= table.capacity()) return;
  try {
    // A full table of 1000 slots that needs 1 more asks for 2000, so the next 999 single additions
    // move nothing.
    table.reserve(std::max(needed, 2 * table.size()));
  } catch (const std::bad_alloc&) {
    table.reserve(needed);
  }
}

}  // namespace

bool UsedNodeSelected(const Model& m, int64_t i) { return i >= 1 && InTable(m.Nodes, i) && m.Nodes[i].Used; }

bool UsedLinkSelected(const Model& m, int64_t i) { return i >= 1 && InTable(m.Links, i) && m.Links[i].Used; }

// The upper bound is excluded because 2147483647.5 would round to 2147483648. NaN fails both
// comparisons.
bool FitsLong(double v) { return v > -2147483648.5 && v < 2147483647.5; }

bool MakeRoom(Model& m, int64_t nodes, int64_t links) {
  if (nodes < 0 || links < 0) return false;
  if (static_cast<int64_t>(m.Nodes.size()) + nodes > kMostSlots) return false;
  if (static_cast<int64_t>(m.Links.size()) + links > kMostSlots) return false;
  try {
    Reserve(m.Nodes, static_cast<size_t>(nodes));
    // If this throws, the nodes have gained capacity only; their count is unchanged.
    Reserve(m.Links, static_cast<size_t>(links));
  } catch (const std::exception&) {  // bad_alloc, or length_error past the vector's limit
    return false;
  }
  return true;
}

LinkRecord NewLink(const Model& m, int32_t n1, int32_t n2, float k, float force) {
  LinkRecord l;
  l.Used = true;
  l.N1 = n1;
  l.N2 = n2;
  l.k = k;
  l.Force = force;
  SetLinkLength(m, l, true);
  return l;
}

void RefuseBuild(Kelvane& app, const std::string& message) {
  app.platform.dialogs->Beep();
  app.ui.StatusBar1.Panel(5) = message;
}

void SelectBuilt(Kelvane& app, int32_t i, const std::string& message) {
  Selection& sel = app.sel;
  sel.iSel = i;
  sel.iOverNode = i;
  sel.iSelLink = -1;
  sel.iOverLink = -1;
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
  app.ui.StatusBar1.Panel(5) = message;
}

}  // namespace kelvane
