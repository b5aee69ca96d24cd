#include "editing/hit_tests.h"

#include "app/kelvane.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// The box of an integer point. Its edges are formed exactly (in 64 bits, so
// a point near the end of the integer range cannot overflow) and compared
// with the pointer in double precision.
bool InIntegerBox(int32_t px, int32_t py, int32_t r, float X, float Y) {
  const double x = X, y = Y;
  return x > static_cast<double>(int64_t{px} - r) && x < static_cast<double>(int64_t{px} + r) &&
         y > static_cast<double>(int64_t{py} - r) && y < static_cast<double>(int64_t{py} + r);
}

// Half the sum of two positions, held as a single: a midpoint may lie on a
// half twip.
float Midpoint(int32_t a, int32_t b) { return sng(static_cast<double>(int64_t{a} + b) / 2.0); }

// The box of a single-precision point: its edges are rounded to single
// precision before the comparison.
bool InSingleBox(float px, float py, int32_t r, float X, float Y) {
  return X > sng(static_cast<double>(px) - r) && X < sng(static_cast<double>(px) + r) &&
         Y > sng(static_cast<double>(py) - r) && Y < sng(static_cast<double>(py) + r);
}

// The one scan of the three tests: the lowest used slot that `hit` accepts.
template <typename Record, typename Hit>
int32_t FirstHit(const std::vector<Record>& table, Hit hit) {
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
  const NodeRecord& n = app.model.Nodes[i];
  // A locked node's text has one blank more before "Force:".
  return "Node: " + IntText(i) + (n.Locked ? "   Locked    Mass: " : "   UnLocked    Mass: ") + app.Text(n.Mass) +
         (n.Locked ? "    Force: " : "   Force: ") + app.Text(n.Gravity);
}

std::string LinkHoverText(const Kelvane& app, int32_t i) {
  return "Link: " + IntText(i) + (app.model.Links[i].Animator ? "  (animated)" : "");
}

bool OverNode(Kelvane& app, float X, float Y, int32_t& iOver) {
  const int32_t r = app.run.PickRadius;
  const int32_t found =
      FirstHit(app.model.Nodes, [&](const NodeRecord& n) { return InIntegerBox(n.X, n.Y, r, X, Y); });
  return Report(app, found, iOver, NodeHoverText);
}

bool OverLink(Kelvane& app, float X, float Y, int32_t& iOver) {
  const int32_t r = app.run.PickRadius;
  const std::vector<NodeRecord>& nodes = app.model.Nodes;
  const int32_t found = FirstHit(app.model.Links, [&](const LinkRecord& l) {
    // A link whose end names no node slot (a damaged file) has no midpoint.
    if (!InTable(nodes, l.N1) || !InTable(nodes, l.N2)) return false;
    const NodeRecord& a = nodes[l.N1];
    const NodeRecord& b = nodes[l.N2];
    return InSingleBox(Midpoint(a.X, b.X), Midpoint(a.Y, b.Y), r, X, Y);
  });
  return Report(app, found, iOver, LinkHoverText);
}

bool OverPhase(Kelvane& app, float X, float Y, int32_t& iOver) {
  const int32_t r = app.run.PickRadius;
  const int32_t found =
      FirstHit(app.model.Links, [&](const LinkRecord& l) { return InIntegerBox(l.Res1, l.Res4, r, X, Y); });
  return Report(app, found, iOver, LinkHoverText);
}

}  // namespace kelvane
