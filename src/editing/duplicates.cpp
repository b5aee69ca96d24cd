#include "editing/duplicates.h"

#include <vector>

#include "app/kelvane.h"
#include "editing/builder_steps.h"
#include "model/selection.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr const char* kSelectNode = "You must first select a node!";

// The copy lies one grid step right and down; the sums are formed in double.
bool ShiftFits(const NodeRecord& n, float grid) {
  return FitsLong(n.X + static_cast<double>(grid)) && FitsLong(n.Y + static_cast<double>(grid));
}

NodeRecord Shifted(NodeRecord n, float grid) {
  n.X = ToLong(n.X + static_cast<double>(grid));
  n.Y = ToLong(n.Y + static_cast<double>(grid));
  return n;
}

}  // namespace

void mnuDuplicateNode_Click(Kelvane& app) {
  Model& m = app.model;
  const int32_t i = app.sel.iSel;
  if (!UsedNodeSelected(m, i)) {
    RefuseBuild(app, kSelectNode);
    return;
  }
  const float grid = app.world.GridSize;
  if (!ShiftFits(m.Nodes[i], grid)) {
    RefuseBuild(app, kBeyondPositions);
    return;
  }
  if (!MakeRoom(m, 1, 0)) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  m.Nodes.push_back(Shifted(m.Nodes[i], grid));
  SelectBuilt(app, UBound(m.Nodes), "Duplicate node created!");
}

// Each copied link joins the copies of its source's ends, found through a
// map from source to copy; a link with an end that was not copied is left
// out. (Joining by a hit test at the shifted ends would find an original
// node first whenever the grid step is smaller than the pick radius.)
void mnuDuplicateObject_Click(Kelvane& app) {
  Model& m = app.model;
  Selection& sel = app.sel;
  if (!UsedNodeSelected(m, sel.iSel)) {
    RefuseBuild(app, kSelectNode);
    return;
  }
  MarkConnectedNodes(m, sel.iSel, sel.iSelLink);
  const float grid = app.world.GridSize;
  const int32_t N0 = UBound(m.Nodes);
  const int32_t L0 = UBound(m.Links);
  std::vector<int32_t> copyOf(static_cast<size_t>(N0) + 1, 0);  // 0: not copied
  int32_t next = N0;
  for (int32_t i = 1; i <= N0; ++i) {
    const NodeRecord& n = m.Nodes[i];
    if (!n.Used || !n.Res3) continue;
    if (!ShiftFits(n, grid)) {
      RefuseBuild(app, kBeyondPositions);
      return;
    }
    copyOf[i] = ++next;
  }
  auto copied = [&](int32_t end) { return end >= 1 && end <= N0 && copyOf[end] != 0; };
  int64_t links = 0;
  for (int32_t j = 1; j <= L0; ++j) {
    const LinkRecord& l = m.Links[j];
    links += l.Used && l.Res3 && copied(l.N1) && copied(l.N2);
  }
  if (!MakeRoom(m, next - N0, links)) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  for (int32_t i = 1; i <= N0; ++i)
    if (copyOf[i] != 0) m.Nodes.push_back(Shifted(m.Nodes[i], grid));
  for (int32_t j = 1; j <= L0; ++j) {
    const LinkRecord& l = m.Links[j];
    if (!l.Used || !l.Res3 || !copied(l.N1) || !copied(l.N2)) continue;
    LinkRecord copy = l;
    copy.N1 = copyOf[l.N1];
    copy.N2 = copyOf[l.N2];
    m.Links.push_back(copy);
  }
  SelectBuilt(app, UBound(m.Nodes), "Duplicate object created!");
}

}  // namespace kelvane
