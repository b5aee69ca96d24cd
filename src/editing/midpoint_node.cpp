#include "editing/midpoint_node.h"

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/builder_steps.h"
#include "model/geometry.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// Half the sum of two positions, snapped; the sum is formed in 64 bits.
double Middle(const Kelvane& app, int32_t a, int32_t b) {
  return SnapToGrid(app, sng((int64_t{a} + b) / 2.0));
}

// A plain link from `end` to the new node with half the old link's lengths.
LinkRecord Half(const Kelvane& app, ConstLinkRef old, int32_t end, int32_t M) {
  LinkRecord l;
  l.Used = true;
  l.N1 = end;
  l.N2 = M;
  l.RestLength = sng(old.RestLength / 2.0);
  l.CurrentLength = sng(old.CurrentLength / 2.0);
  l.k = app.world.DefaultLinkK;
  l.Force = app.world.DefaultLinkForce;
  return l;
}

}  // namespace

void mnuCreateNodeAtMidpoint_Click(Kelvane& app) {
  Model& m = app.model;
  const int32_t L = app.sel.iSelLink;
  // A deleted link, or one whose ends name no node, has no midpoint.
  if (!UsedLinkSelected(m, L) || !InTable(m.Nodes, m.Links[L].N1) || !InTable(m.Nodes, m.Links[L].N2)) {
    RefuseBuild(app, "You must first select a link!");
    return;
  }
  const int32_t A = m.Links[L].N1, B = m.Links[L].N2;
  const double x = Middle(app, m.Nodes[A].X, m.Nodes[B].X);
  const double y = Middle(app, m.Nodes[A].Y, m.Nodes[B].Y);
  if (!FitsLong(x) || !FitsLong(y)) {  // snapping can carry a far midpoint past the range
    RefuseBuild(app, kBeyondPositions);
    return;
  }
  if (!MakeRoom(m, 1, 2)) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  const int32_t M = UBound(m.Nodes) + 1;
  m.Nodes.push_back(NewNode(app, ToLong(x), ToLong(y)));
  const int32_t L0 = UBound(m.Links);
  m.Links.resize(L0 + 3);
  m.Links[L0 + 2] = Half(app, m.Links[L], A, M);
  m.Links[L0 + 1] = Half(app, m.Links[L], B, M);
  m.Links[L].Used = false;
  SelectBuilt(app, M, "Node added to center of selected link!");
}

}  // namespace kelvane
