#include "model/selection.h"

#include <algorithm>

#include "model/object_index.h"
#include "model/tables.h"

namespace kelvane {

void NoSelections(Selection& sel) {
  sel.iOverNode = -1;
  sel.iSel = -1;
  sel.iSelLink = -1;
  sel.iOverLink = -1;
}

namespace {

// Moves `index` to the next used slot after it, wrapping round to the lowest.
template <typename Table>
void StepToNextUsed(const Table& table, int32_t& index) {
  const int32_t ub = UBound(table);
  bool any = false;
  for (int32_t i = 1; i <= ub && !any; ++i) any = table[i].Used;
  if (!any) return;
  if (index == -1) {
    for (int32_t i = 1; i <= ub; ++i)
      if (table[i].Used) {
        index = i;
        return;
      }
  }
  if (index < ub) {
    for (int32_t i = std::max(index + 1, 1); i <= ub; ++i)
      if (table[i].Used) {
        index = i;
        return;
      }
  }
  if (index >= 2) {
    for (int32_t i = 1; i <= std::min(index - 1, ub); ++i)
      if (table[i].Used) {
        index = i;
        return;
      }
  }
}

}  // namespace

void NextNode(const Model& m, Selection& sel) { StepToNextUsed(m.Nodes, sel.iSel); }
void NextLink(const Model& m, Selection& sel) { StepToNextUsed(m.Links, sel.iSelLink); }

MarkedCount MarkConnectedNodes(Model& m, int32_t& iSel, int32_t iSelLink) {
  if (iSel == -1 && InTable(m.Links, iSelLink)) iSel = m.Links[iSelLink].N1;
  ObjectIndex index(m);
  index.Collect(InTable(m.Nodes, iSel) ? iSel : -1);
  const MarkedCount count = SetObjectMarks(m, [&](int32_t n) { return index.Found(n); });
  // The start node is marked whether or not its slot is used, slot 0 included
  // (slot 0 is not counted: the count runs from slot 1, where Found marked it).
  if (InTable(m.Nodes, iSel)) m.Nodes[iSel].Res3 = true;
  return count;
}

void DeleteNode(Model& m, Selection& sel, RunState& run) {
  const int32_t iSel = sel.iSel;
  if (iSel == -1) return;
  for (size_t j = 1; j < m.Links.size(); ++j)
    if (m.Links[j].N1 == iSel || m.Links[j].N2 == iSel) m.Links[j].Used = false;
  run.DrawingLink = false;
  if (InTable(m.Nodes, iSel)) m.Nodes[iSel].Used = false;
  sel.iSel = -1;
  sel.iOverNode = -1;
}

void DeleteLink(Model& m, Selection& sel) {
  if (sel.iSelLink == -1) return;
  if (InTable(m.Links, sel.iSelLink)) m.Links[sel.iSelLink].Used = false;
  sel.iSelLink = -1;
}

void CreateLink(Model& m, const Selection& sel, const World& world) {
  if (sel.iSel == -1) return;
  LinkRecord l;
  l.k = world.DefaultLinkK;
  l.Force = world.DefaultLinkForce;
  l.Used = true;
  l.N1 = sel.iSel;
  // Without a hovered node the link goes to the node the caller appends next.
  l.N2 = sel.iOverNode != -1 ? sel.iOverNode : UBound(m.Nodes) + 1;
  m.Links.push_back(l);
}

}  // namespace kelvane
