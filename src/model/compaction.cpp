#include "model/compaction.h"

#include <string>
#include <vector>

#include "app/kelvane.h"
#include "shell/product.h"

namespace kelvane {

namespace {

// Entry i: the new index of old slot i, 0 when that slot held no record.
using Renumbering = std::vector<int32_t>;

struct Packed {
  int32_t records = 0;  // moved to the front
  int32_t used = 0;     // used slots seen by the same pass
};

// Moves the used records of `table` to the front, in their order; `fix`
// adjusts each record it keeps. The tail is left for the caller to cut off.
// The used slots are counted as the pass reads them: a count of its own
// would read the whole table a second time.
template <typename T, typename Fix>
Packed Pack(std::vector<T>& table, Renumbering& renumber, Fix fix) {
  renumber.assign(table.size(), 0);
  Packed p;
  for (size_t i = 1; i < table.size(); ++i) {
    p.used += table[i].Used;
    if (!table[i].Used) continue;
    const int32_t c = ++p.records;
    if (static_cast<size_t>(c) != i) table[c] = std::move(table[i]);
    fix(table[c]);
    renumber[i] = c;
  }
  return p;
}

// Cuts the table after its packed records; slot 0 becomes a fresh record.
template <typename T>
void Cut(std::vector<T>& table, int32_t packed) {
  table.resize(static_cast<size_t>(packed) + 1);
  table[0] = T{};
}

// The new index of an index held elsewhere; `none` when it named no record.
int32_t Renumbered(const Renumbering& renumber, int32_t index, int32_t none) {
  if (index == 0) return 0;  // slot 0 stays
  if (!InTable(renumber, index) || renumber[index] == 0) return none;
  return renumber[index];
}

// A link end naming a removed node, or no slot at all, becomes 0.
int32_t NewEnd(const Renumbering& nodes, int32_t end) { return InTable(nodes, end) ? nodes[end] : 0; }

void RenumberIndexes(Kelvane& app, const Renumbering& nodes, const Renumbering& links) {
  for (NodeRecord& n : app.model.Nodes)
    if (n.Res1 > 0) n.Res1 = Renumbered(nodes, n.Res1, 0);  // a lost trigger is found again by the redraw
  Selection& sel = app.sel;
  sel.iSel = Renumbered(nodes, sel.iSel, -1);
  sel.iOverNode = Renumbered(nodes, sel.iOverNode, -1);
  sel.iSelLink = Renumbered(links, sel.iSelLink, -1);
  sel.iOverLink = Renumbered(links, sel.iOverLink, -1);
  sel.iPhaseLink = Renumbered(links, sel.iPhaseLink, -1);
  sel.iOverPhase = Renumbered(links, sel.iOverPhase, -1);
  app.run.LastShooter = Renumbered(nodes, app.run.LastShooter, 0);
}

// The packed records against the used slots of the table they came from.
void CheckCount(Kelvane& app, Packed p, const char* message) {
  if (p.records != p.used) app.platform.dialogs->MsgBox(message, vbOKOnly, kAppTitle);
}

}  // namespace

void mnuCompact_Click(Kelvane& app) {
  Model& m = app.model;
  const int32_t oldNodes = UBound(m.Nodes);
  const int32_t oldLinks = UBound(m.Links);

  Renumbering nodeIndex, linkIndex;
  const Packed nodes = Pack(m.Nodes, nodeIndex, [](NodeRecord&) {});
  CheckCount(app, nodes, "Compact node error");
  const Packed links = Pack(m.Links, linkIndex, [&](LinkRecord& l) {
    l.N1 = NewEnd(nodeIndex, l.N1);
    l.N2 = NewEnd(nodeIndex, l.N2);
  });
  CheckCount(app, links, "Compact link error");
  Cut(m.Nodes, nodes.records);
  Cut(m.Links, links.records);
  RenumberIndexes(app, nodeIndex, linkIndex);

  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
  app.ui.StatusBar1.Panel(5) = "Compact complete.   Nodes: " + std::to_string(oldNodes) + " to " +
                               std::to_string(UBound(m.Nodes)) + "      Links: " + std::to_string(oldLinks) +
                               " to " + std::to_string(UBound(m.Links));
}

}  // namespace kelvane
