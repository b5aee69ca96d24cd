#include "editing/transforms.h"

#include <cmath>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/link_length.h"
#include "model/geometry.h"
#include "model/selection.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// Which records a transform changes, and the bounding box it works from.
struct Frame {
  bool object = false;  // only the marked object, else every slot
  float minX, maxX, minY, maxY;
  float cx, cy;
};

Frame BeginTransform(Kelvane& app) {
  Frame f;
  Selection& sel = app.sel;
  f.object = app.ui.menu.mnuApplyChanges.Checked && (sel.iSel != -1 || sel.iSelLink != -1);
  if (f.object) MarkConnectedNodes(app.model, sel.iSel, sel.iSelLink);
  // The box starts at the drawing area's far edges and at 0, so it never
  // reaches beyond them on that side.
  f.minX = app.ui.picS.Width;
  f.maxX = 0;
  f.minY = app.ui.picS.Height;
  f.maxY = 0;
  const NodeTable& nodes = app.model.Nodes;
  const int32_t ub = UBound(nodes);
  for (int32_t i = 1; i <= ub; ++i) {
    ConstNodeRef n = nodes[i];
    if (!n.Used || (f.object && !n.Res3)) continue;
    const float x = static_cast<float>(n.X), y = static_cast<float>(n.Y);
    if (f.minX > x) f.minX = x;
    if (f.maxX < x) f.maxX = x;
    if (f.minY > y) f.minY = y;
    if (f.maxY < y) f.maxY = y;
  }
  f.cx = sng((static_cast<double>(f.maxX) - f.minX) / 2 + f.minX);
  f.cy = sng((static_cast<double>(f.maxY) - f.minY) / 2 + f.minY);
  return f;
}

// Whole model: every node slot, used or not. Object: every used, marked node.
template <typename Move>
void MoveNodes(Kelvane& app, const Frame& f, Move move) {
  NodeTable& nodes = app.model.Nodes;
  const int32_t ub = UBound(nodes);
  for (int32_t i = 1; i <= ub; ++i) {
    NodeRef n = nodes[i];
    if (f.object && !(n.Used && n.Res3)) continue;
    move(n);
  }
}

// Whole model: every link slot. Object: every marked link.
void RestLinks(Kelvane& app, const Frame& f) {
  Model& m = app.model;
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    LinkRef l = m.Links[j];
    if (f.object && !l.Res3) continue;
    SetLinkLength(m, l, true);
  }
}

// Scales every distance from the centre by `factor`.
void Scale(Kelvane& app, double factor) {
  const Frame f = BeginTransform(app);
  MoveNodes(app, f, [&](NodeRef n) {
    n.X = ToLong(n.X + (n.X - static_cast<double>(f.cx)) * factor);
    n.Y = ToLong(n.Y + (n.Y - static_cast<double>(f.cy)) * factor);
  });
  RestLinks(app, f);
}

}  // namespace

void Increase(Kelvane& app) { Scale(app, 0.2); }

void Decrease(Kelvane& app) { Scale(app, -0.2); }

void RotateAnimation(Kelvane& app) {
  const Frame f = BeginTransform(app);
  const float a = sng(0.087266);
  const double c = std::cos(static_cast<double>(a)), s = std::sin(static_cast<double>(a));
  MoveNodes(app, f, [&](NodeRef n) {
    const float x = static_cast<float>(n.X), y = static_cast<float>(n.Y);
    const double dx = static_cast<double>(x) - f.cx, dy = static_cast<double>(y) - f.cy;
    n.X = ToLong(f.cx + c * dx - s * dy);
    n.Y = ToLong(f.cy + s * dx + c * dy);
  });
  RestLinks(app, f);
}

void CenterAnimation(Kelvane& app) {
  const Frame f = BeginTransform(app);
  MoveNodes(app, f, [&](NodeRef n) {
    const double W = app.ui.picS.Width, H = app.ui.picS.Height;
    const float x = sng(n.X + (W - f.maxX - f.minX) / 2);
    const float y = sng(n.Y + (H - f.maxY - f.minY) / 2);
    n.X = ToLong(SnapToGrid(app, x));
    n.Y = ToLong(SnapToGrid(app, y));
  });
}

}  // namespace kelvane
