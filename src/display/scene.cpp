/*
 * Paints the picture back to front, so a later layer can cover an earlier one: grid, links, nodes,
 * selection and hover marks, rubber band, text, title and sprites. DisplayScene runs these steps;
 * toolbar buttons and menu checks choose many of them, while the marks follow the selection alone.
 * The helpers share picS, whose pen width, fill colour and font stay set between calls, so a
 * helper that widens the pen or enlarges the font puts it back. Painting nodes also changes the
 * model, because DrawShooter fills in Res1 and locks triggers.
 */
#include "display/scene.h"

#include <cmath>

#include "app/count_panels.h"
#include "app/kelvane.h"
#include "app/new_items.h"
#include "display/colors.h"
#include "display/grid.h"
#include "display/overlays.h"
#include "display/phase_manager.h"
#include "display/sprites.h"
#include "model/geometry.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

std::optional<ConstNodeRef> NodeAt(const Model& m, int64_t i) {
  if (InTable(m.Nodes, i)) return m.Nodes[i];
  return std::nullopt;
}

namespace {

float F(int32_t v) { return static_cast<float>(v); }

// Both end nodes of a link, or false when either end names no slot.
bool Ends(const Model& m, ConstLinkRef l, std::optional<ConstNodeRef>& a, std::optional<ConstNodeRef>& b) {
  // Each end is tried on its own, so a false result can still leave one of them filled; callers
  // then use neither.
  a.reset();
  b.reset();
  if (InTable(m.Nodes, l.N1)) a.emplace(m.Nodes[l.N1]);
  if (InTable(m.Nodes, l.N2)) b.emplace(m.Nodes[l.N2]);
  return a && b;
}

void DrawLinks(Kelvane& app) {
  const Model& m = app.model;
  Picture& pic = app.ui.picS;
  for (int32_t i = 1; i <= UBound(m.Links); ++i) {
    ConstLinkRef l = m.Links[i];
    std::optional<ConstNodeRef> a, b;
    if (!l.Used || !Ends(m, l, a, b)) continue;
    // Selection is tested before Barrier, so a selected barrier shows as a thin blue line, not a
    // thick red one.
    if (i == app.sel.iSelLink) {
      pic.DrawWidth = 1;
      pic.Line(F(a->X), F(a->Y), F(b->X), F(b->Y), colors::Blue);
    } else if (l.Barrier) {
      pic.DrawWidth = 4;
      pic.Line(F(a->X), F(a->Y), F(b->X), F(b->Y), colors::Red);
      pic.DrawWidth = 1;
    } else {
      pic.Line(F(a->X), F(a->Y), F(b->X), F(b->Y), app.world.LinkColor);
    }
  }
}

void DrawAnimatorHighlight(Kelvane& app) {
  const Model& m = app.model;
  Picture& pic = app.ui.picS;
  pic.DrawWidth = 2;
  for (int32_t i = 1; i <= UBound(m.Links); ++i) {
    ConstLinkRef l = m.Links[i];
    std::optional<ConstNodeRef> a, b;
    if (l.Used && l.Animator && Ends(m, l, a, b)) pic.Line(F(a->X), F(a->Y), F(b->X), F(b->Y), colors::Blue);
  }
  pic.DrawWidth = 1;
}

// A node's square of half-side h (h = r for a locked node, 1.5r for a shooter).
void Square(Picture& pic, ConstNodeRef n, double h) {
  pic.Box(sng(n.X - h), sng(n.Y - h), sng(n.X + h), sng(n.Y + h), colors::Black);
}

// The yellow mark of a node that attracts others.
void GravityMark(Picture& pic, ConstNodeRef n, int32_t r) {
  // Negative gravity gets the mark too. At half the node's radius it leaves a ring of the node's
  // own colour visible.
  if (n.Gravity == 0) return;
  pic.FillColor = colors::Yellow;
  pic.Circle(F(n.X), F(n.Y), sng(r / 2.0), colors::Yellow);
}

// A shooter: its square, and its barrel on the far side from its trigger,
// which the redraw records (when unknown) and locks.
void DrawShooter(Kelvane& app, int32_t i) {
  Model& m = app.model;
  Picture& pic = app.ui.picS;
  const int32_t r = app.world.NodeRadius;
  NodeRef n = m.Nodes[i];
  pic.FillColor = n.color;
  Square(pic, n, 1.5 * r);
  // A Res1 of 0 means not looked up yet. The answer is kept in the model, so a nonzero one is not
  // searched for again; one that names no node leaves the shooter without a barrel.
  if (n.Res1 == 0) n.Res1 = GetTriggerNode(m, i);
  if (n.Res1 < 1 || !InTable(m.Nodes, n.Res1)) return;
  NodeRef t = m.Nodes[n.Res1];
  // The lock changes how the trigger is drawn in this same pass only if its slot comes after i.
  t.Locked = true;
  const float a = GetVectorAngle(DiffF(n.X, t.X), DiffF(n.Y, t.Y));
  app.ui.StatusBar1.Panel(1) = OneDecimalText(a * 57.296, app.DecimalSeparator);
  pic.FillColor = colors::Green;
  const double da = a;
  // Y grows downwards, so the sine is subtracted. With a = 0, r = 100 and the node at X = 1000,
  // the disc is centred at X = 1150, on the edge of the square.
  pic.Circle(sng(n.X + 1.5 * r * std::cos(da)), sng(n.Y - 1.5 * r * std::sin(da)), F(r), colors::Red);
}

void DrawNodes(Kelvane& app) {
  Model& m = app.model;
  Picture& pic = app.ui.picS;
  const int32_t r = app.world.NodeRadius;
  for (int32_t i = 1; i <= UBound(m.Nodes); ++i) {
    if (!m.Nodes[i].Used) continue;
    // A Res1 of -1 marks a locked node that is no shooter; 0 still goes to DrawShooter, which
    // looks for the trigger.
    if (m.Nodes[i].Locked && m.Nodes[i].Res1 != -1) {
      DrawShooter(app, i);
    } else {
      ConstNodeRef n = m.Nodes[i];
      pic.FillColor = n.color;
      if (n.Locked)
        Square(pic, n, r);
      else
        pic.Circle(F(n.X), F(n.Y), F(r), colors::Black);
    }
    GravityMark(pic, m.Nodes[i], r);
  }
}

// Does not depend on the "ball" button, so the selected node shows even while the others are
// hidden. On a shooter with r = 100 the red square reaches 100 from the centre, inside the black
// outline at 150.
void MarkSelectedNode(Kelvane& app) {
  const std::optional<ConstNodeRef> n = NodeAt(app.model, app.sel.iSel);
  if (app.sel.iSel == -1 || !n) return;
  Picture& pic = app.ui.picS;
  const int32_t r = app.world.NodeRadius;
  pic.FillColor = colors::Red;
  if (n->Locked)
    Square(pic, *n, r);
  else
    pic.Circle(F(n->X), F(n->Y), F(r), colors::Black);
  // The red fill covers a mark made by DrawNodes, so it is drawn again on top.
  GravityMark(pic, *n, r);
}

// Runs after MarkSelectedNode, so a node both selected and hovered appears white.
void MarkHoveredNode(Kelvane& app) {
  const std::optional<ConstNodeRef> n = NodeAt(app.model, app.sel.iOverNode);
  if (app.sel.iOverNode == -1 || !n) return;
  Picture& pic = app.ui.picS;
  pic.FillColor = colors::White;
  pic.Circle(F(n->X), F(n->Y), F(app.world.NodeRadius), colors::Black);
}

// A disc at the midpoint of link `index` (unrounded).
void MarkLinkMidpoint(Kelvane& app, int32_t index, int32_t fill, int32_t outline) {
  const Model& m = app.model;
  std::optional<ConstNodeRef> a, b;
  if (index == -1 || !InTable(m.Links, index) || !Ends(m, m.Links[index], a, b)) return;
  Picture& pic = app.ui.picS;
  pic.FillColor = fill;
  // Summing in double avoids 32-bit overflow and keeps the half: ends at 101 and 200 give 150.5.
  pic.Circle(sng((static_cast<double>(a->X) + b->X) / 2), sng((static_cast<double>(a->Y) + b->Y) / 2),
             F(app.world.NodeRadius), outline);
}

// The link being drawn, from the selected node to the snapped pointer.
void DrawRubberBand(Kelvane& app, float X, float Y) {
  // Callers without a pointer position pass -1 for X and Y, which ends here.
  if (!(X >= 0 && Y >= 0 && app.run.DrawingLink && app.sel.iSel != -1)) return;
  const std::optional<ConstNodeRef> n = NodeAt(app.model, app.sel.iSel);
  if (!n) return;
  app.ui.picS.Line(F(n->X), F(n->Y), SnapToGrid(app, X), SnapToGrid(app, Y), app.world.LinkColor);
}

void DrawTitle(Kelvane& app) {
  Picture& pic = app.ui.picS;
  const std::string& title = app.run.ProjectTitle;
  pic.FontSize = 16;
  pic.FontBold = true;
  // The width is measured after the font is set, since it depends on size and weight. A 3000 wide
  // title in a 9000 wide area starts at 3000; one wider than the area starts at a negative X.
  pic.CurrentX = sng((static_cast<double>(pic.Width) - pic.TextWidth(title)) / 2);
  pic.CurrentY = 250;
  pic.Print(title);
  pic.FontSize = 8.25f;
  pic.FontBold = false;
}

void EnableSettingsButtons(Kelvane& app) {
  Toolbar& bar = app.ui.Toolbar2;
  const bool link = app.sel.iSelLink != -1;
  for (const char* key : {"animator", "k", "angle", "force", "barrier"}) bar.SetEnabled(key, link);
  const bool node = app.sel.iSel != -1;
  for (const char* key : {"locked", "shooter", "color", "mass", "gforce", "vxo", "vyo", "direction", "velocity",
                          "rotate"})
    bar.SetEnabled(key, node);
  app.ui.lstSprites.Enabled = node;
}

}  // namespace

void DisplayScene(Kelvane& app, float X, float Y) {
  const Toolbar& bar = app.ui.Toolbar1;
  const MenuBar& menu = app.ui.menu;
  const bool running = app.ui.Timer1.Enabled;
  app.ui.picS.Cls();
  if (!running || menu.mnuAllowGrid.Checked) DisplayGrid(app);
  if (bar.Down("line")) DrawLinks(app);
  if (bar.Down("activeline")) DrawAnimatorHighlight(app);
  if (bar.Down("ball")) DrawNodes(app);
  MarkSelectedNode(app);
  MarkHoveredNode(app);
  MarkLinkMidpoint(app, app.sel.iSelLink, colors::Blue, colors::Blue);
  MarkLinkMidpoint(app, app.sel.iOverLink, colors::White, colors::Black);
  DrawRubberBand(app, X, Y);
  if (bar.Down("numbers")) PrintNumbers(app);
  if (bar.Down("data")) PrintDataOnScreen(app);
  if (bar.Down("simple")) PrintSimpleData(app);
  if (menu.mnuDisplayTitle.Checked) DrawTitle(app);
  // A running animation shows sprites whatever the menu says; when stopped, the menu check is
  // needed as well as the button.
  if (bar.Down("sprite") && (menu.mnuAllowSprites.Checked || running)) ShowImages(app);
  // Only at time 0, where the curve is unshifted; at other times the manager is left to callers
  // that pass the current time as the phase.
  if (app.run.AnimationTime == 0 && menu.mnuDisplayAngleManager.Checked) DrawPhaseManager(app, 0);
  EnableSettingsButtons(app);
  ShowAnimationTime(app);
}

}  // namespace kelvane
