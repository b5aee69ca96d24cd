#include "editing/duplicates.h"

#include <new>
#include <vector>

#include "app/kelvane.h"
#include "editing/builder_steps.h"
#include "model/selection.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr const char* kSelectNode = "You must first select a node!";

// The copy lies one grid step right and down; the sums are formed in double.
bool ShiftFits(ConstNodeRef n, float grid) {
  return FitsLong(n.X + static_cast<double>(grid)) && FitsLong(n.Y + static_cast<double>(grid));
}

// Appends the copy of node i; the room for it is reserved.
void AppendCopy(NodeTable& nodes, int32_t i, float grid) {
  const int32_t x = ToLong(nodes[i].X + static_cast<double>(grid));
  const int32_t y = ToLong(nodes[i].Y + static_cast<double>(grid));
  nodes.push_back(static_cast<NodeRecord>(nodes[i]));
  nodes.back().X = x;
  nodes.back().Y = y;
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
  AppendCopy(m.Nodes, i, grid);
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
  const MarkedCount marked = MarkConnectedNodes(m, sel.iSel, sel.iSelLink);
  const float grid = app.world.GridSize;
  const int32_t N0 = UBound(m.Nodes);
  const int32_t L0 = UBound(m.Links);
  std::vector<int32_t> copyOf;  // 0: not copied
  try {
    copyOf.assign(static_cast<size_t>(N0) + 1, 0);
  } catch (const std::bad_alloc&) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  // The marks count every copy there can be.
  if (!MakeRoom(m, marked.nodes, marked.links)) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  for (int32_t i = 1; i <= N0; ++i) {
    if (!m.Nodes[i].Used || !m.Nodes[i].Res3) continue;
    if (!ShiftFits(m.Nodes[i], grid)) {
      m.Nodes.resize(static_cast<size_t>(N0) + 1);  // takes back the copies made so far
      RefuseBuild(app, kBeyondPositions);
      return;
    }
    copyOf[i] = UBound(m.Nodes) + 1;
    AppendCopy(m.Nodes, i, grid);
  }
  auto copied = [&](int32_t end) { return end >= 1 && end <= N0 && copyOf[end] != 0; };
  for (int32_t j = 1; j <= L0; ++j) {
    if (!m.Links[j].Used || !m.Links[j].Res3) continue;
    LinkRecord copy = m.Links[j];
    if (!copied(copy.N1) || !copied(copy.N2)) continue;
    copy.N1 = copyOf[copy.N1];
    copy.N2 = copyOf[copy.N2];
    m.Links.push_back(copy);
  }
  SelectBuilt(app, UBound(m.Nodes), "Duplicate object created!");
}

}  // namespace kelvane
