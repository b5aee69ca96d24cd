#include "editing/hit_tests.h"

#include "app/kelvane.h"
#include "editing/hit_box.h"
#include "numbers/number_text.h"

namespace kelvane {

namespace {

// The one scan of the three tests: the lowest used slot that `hit` accepts.
template <typename Table, typename Hit>
int32_t FirstHit(const Table& table, Hit hit) {
  const int32_t ub = UBound(table);
  for (int32_t i = 0; i <= ub; ++i)
    if (table[i].Used && hit(table[i])) return i;
  return -1;
}

bool Report(Kelvane& app, int32_t found, int32_t& iOver, std::string (*text)(const Kelvane&, int32_t)) {
  iOver = found;
  if (found == -1) return false;
  app.ui.StatusBar1.Panel(5) = text(app, found);
  return true;
}

}  // namespace

std::string NodeHoverText(const Kelvane& app, int32_t i) {
  ConstNodeRef n = app.model.Nodes[i];
  // A locked node's text has one blank more before "Force:".
  return "Node: " + IntText(i) + (n.Locked ? "   Locked    Mass: " : "   UnLocked    Mass: ") + app.Text(n.Mass) +
         (n.Locked ? "    Force: " : "   Force: ") + app.Text(n.Gravity);
}

std::string LinkHoverText(const Kelvane& app, int32_t i) {
  return "Link: " + IntText(i) + (app.model.Links[i].Animator ? "  (animated)" : "");
}

bool OverNode(Kelvane& app, float X, float Y, int32_t& iOver) {
  const IntegerAxis x(X, app.run.PickRadius), y(Y, app.run.PickRadius);
  const int32_t found = FirstHit(app.model.Nodes, [&](ConstNodeRef n) { return x.Hit(n.X) && y.Hit(n.Y); });
  return Report(app, found, iOver, NodeHoverText);
}

bool OverLink(Kelvane& app, float X, float Y, int32_t& iOver) {
  const MidpointAxis x(X, app.run.PickRadius), y(Y, app.run.PickRadius);
  // Held in locals, so that the scan does not read them again for every link.
  const NodeTable& nodes = app.model.Nodes;
  const uint32_t nodeCount = static_cast<uint32_t>(app.model.Nodes.size());
  const int32_t found = FirstHit(app.model.Links, [&](ConstLinkRef l) {
    // A link whose end names no node slot (a damaged file) has no midpoint;
    // a negative end fails the unsigned comparison.
    if (static_cast<uint32_t>(l.N1) >= nodeCount || static_cast<uint32_t>(l.N2) >= nodeCount) return false;
    ConstNodeRef a = nodes[l.N1];
    ConstNodeRef b = nodes[l.N2];
    return x.Hit(a.X, b.X) && y.Hit(a.Y, b.Y);
  });
  return Report(app, found, iOver, LinkHoverText);
}

bool OverPhase(Kelvane& app, float X, float Y, int32_t& iOver) {
  const IntegerAxis x(X, app.run.PickRadius), y(Y, app.run.PickRadius);
  const int32_t found = FirstHit(app.model.Links, [&](ConstLinkRef l) { return x.Hit(l.Res1) && y.Hit(l.Res4); });
  return Report(app, found, iOver, LinkHoverText);
}

}  // namespace kelvane
