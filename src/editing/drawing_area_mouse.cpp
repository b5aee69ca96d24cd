#include "editing/drawing_area_mouse.h"

#include "app/count_panels.h"
#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/hit_tests.h"
#include "editing/link_length.h"
#include "model/geometry.h"
#include "model/selection.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

bool DrawDown(const Kelvane& app) { return app.ui.Toolbar1.Down("draw"); }
bool SameDown(const Kelvane& app) { return app.ui.Toolbar1.Down("same"); }

// A grid-snapped pointer coordinate as a stored position.
int32_t SnappedPosition(const Kelvane& app, float P) { return ToLong(SnapToGrid(app, P)); }

// CreateLink, telling which slot it appended: -1 when it made nothing (no
// node selected).
int32_t MakeLink(Kelvane& app) {
  const size_t before = app.model.Links.size();
  CreateLink(app.model, app.sel, app.world);
  return app.model.Links.size() > before ? UBound(app.model.Links) : -1;
}

// A link made or changed here gets its length; "same" fixes it as the rest length.
void GiveLength(Kelvane& app, int32_t link) {
  if (link != -1) SetLinkLength(app.model, app.model.Links[link], SameDown(app));
}

void RedrawPhaseManagerIfShown(Kelvane& app) {
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
}

// A left press on a node: take the selected or the hovered node. A node that
// is neither (the animation carried it under a still pointer) is left alone.
void PressOnNode(Kelvane& app, int32_t n) {
  Selection& sel = app.sel;
  RunState& run = app.run;
  if (n == sel.iSel) {
    run.DraggingNode = true;
    if (DrawDown(app)) run.DrawingLink = true;
    app.model.Nodes[n].BeingDragged = true;
    run.Reselected = true;  // never a link from a node to itself
  } else if (n == sel.iOverNode) {
    run.DraggingNode = true;
    if (DrawDown(app)) {
      if (run.DrawingLink) GiveLength(app, MakeLink(app));  // from iSel to the hovered node n
      run.DrawingLink = true;
      ShowLinkCount(app);
    }
    sel.iOverNode = -1;
    sel.iSel = n;
    app.DisplayNodeData(sel.iSel);
    app.model.Nodes[n].BeingDragged = true;
  }
}

// A left press on empty space: a new node, selected and dragged, linked from
// the selected node while links are being drawn.
void PressOnEmptySpace(Kelvane& app, float X, float Y) {
  RunState& run = app.run;
  run.DraggingNode = true;
  // The link is made first: without a hovered node it goes to the slot the
  // new node is about to take.
  const int32_t link = DrawDown(app) && run.DrawingLink ? MakeLink(app) : -1;
  app.model.Nodes.push_back(NewNode(app, SnappedPosition(app, X), SnappedPosition(app, Y)));
  app.sel.iSel = UBound(app.model.Nodes);
  app.DisplayNodeData(app.sel.iSel);
  ShowNodeCount(app);
  ShowLinkCount(app);
  if (DrawDown(app)) {
    run.DrawingLink = true;
    GiveLength(app, link);
  }
}

void LeftPress(Kelvane& app, float X, float Y) {
  Selection& sel = app.sel;
  app.run.Reselected = false;
  int32_t n, m;
  if (OverNode(app, X, Y, n))
    PressOnNode(app, n);
  else if (!OverLink(app, X, Y, m))
    PressOnEmptySpace(app, X, Y);
  // Every left press selects the link whose midpoint is under the pointer,
  // or clears the link selection.
  if (OverLink(app, X, Y, m)) {
    sel.iOverLink = -1;
    sel.iSelLink = m;
    if (app.model.Links[m].Animator) sel.iPhaseLink = m;
    app.DisplayLinkData(sel.iSelLink);
  } else {
    sel.iSelLink = -1;
    sel.iPhaseLink = -1;
  }
}

// A right press ends the drawing of links and keeps the selected node; a
// right press outside draw mode clears the node selection.
void RightPress(Kelvane& app) {
  Selection& sel = app.sel;
  if (!app.run.DrawingLink) sel.iSel = -1;
  app.run.DrawingLink = false;
  app.run.DraggingNode = false;
  sel.iOverNode = -1;
  sel.iOverLink = -1;
  sel.iSelLink = -1;
  sel.iPhaseLink = -1;
}

// The selected node follows the pointer; its links take their new lengths.
void DragSelectedNode(Kelvane& app, float X, float Y) {
  Model& m = app.model;
  const int32_t iSel = app.sel.iSel;
  NodeRef node = m.Nodes[iSel];
  node.X = SnappedPosition(app, X);
  node.Y = SnappedPosition(app, Y);
  const bool same = SameDown(app);
  const int32_t ub = UBound(m.Links);
  for (int32_t j = 1; j <= ub; ++j) {
    LinkRef l = m.Links[j];
    if (l.Used && (l.N1 == iSel || l.N2 == iSel)) SetLinkLength(m, l, same);
  }
}

}  // namespace

void picS_MouseDown(Kelvane& app, int Button, int /*Shift*/, float X, float Y) {
  if (Button == kLeft)
    LeftPress(app, X, Y);
  else if (Button == kRight)
    RightPress(app);
  app.DisplayScene(X, Y);
  RedrawPhaseManagerIfShown(app);
}

void picS_MouseMove(Kelvane& app, int /*Button*/, int /*Shift*/, float X, float Y) {
  Selection& sel = app.sel;
  // A drag whose node is gone (removed at the floor during fireworks) drags
  // nothing; the move then only hovers and redraws.
  const bool dragging = app.run.DraggingNode && sel.iSel != -1 && InTable(app.model.Nodes, sel.iSel);
  int32_t n, m;
  if (dragging) {
    DragSelectedNode(app, X, Y);
  } else if (OverNode(app, X, Y, n)) {
    sel.iOverNode = n;
  } else {
    app.ui.StatusBar1.Panel(5).clear();
    sel.iOverNode = -1;
  }
  if (OverLink(app, X, Y, m)) {
    if (m != sel.iSelLink) sel.iOverLink = m;
  } else {
    sel.iOverLink = -1;
  }
  app.DisplayScene(X, Y);
}

void picS_MouseUp(Kelvane& app, int Button, int /*Shift*/, float X, float Y) {
  int32_t n;
  if (OverNode(app, X, Y, n)) {
    // Only recorded: they travel with the node into the project file.
    app.model.Nodes[n].JustReleased = true;
    app.model.Nodes[n].BeingDragged = false;
  }
  if (app.ui.Timer1.Enabled || Button == kRight) app.run.DrawingLink = false;
  app.run.DraggingNode = false;
  app.DisplayScene(X, Y);
  // A model that never held a node shows a blank area, without grid dots.
  if (UBound(app.model.Nodes) == 0 && Button == kRight) app.ui.picS.Cls();
}

void picS_DblClick(Kelvane& app) {
  Selection& sel = app.sel;
  if (sel.iSelLink != -1 && InTable(app.model.Links, sel.iSelLink)) {
    LinkRef l = app.model.Links[sel.iSelLink];
    l.Animator = !l.Animator;
    sel.iPhaseLink = l.Animator ? sel.iSelLink : -1;
    app.ui.StatusBar1.Panel(5) = "Link: " + IntText(sel.iSelLink) + (l.Animator ? "  (animated)" : "");
    app.DisplayLinkData(sel.iSelLink);
    RedrawPhaseManagerIfShown(app);
  }
  if (app.run.Reselected) {
    DeleteNode(app.model, app.sel, app.run);
    app.DisplayScene(-1, -1);
    RedrawPhaseManagerIfShown(app);
    ShowNodeCount(app);
    ShowLinkCount(app);
  }
}

void picS_DoubleClickPress(Kelvane& app, int Button, int Shift, float X, float Y) {
  if (Button == kLeft)
    picS_DblClick(app);
  else
    picS_MouseDown(app, Button, Shift, X, Y);
}

}  // namespace kelvane
