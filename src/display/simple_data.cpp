/*
 * Prints one row of bare values near the top of the drawing area: world settings from X 100, the
 * selected node's from 7550 and the selected link's from 10800. The later groups set only CurrentX
 * and count on PrintInline leaving CurrentY at 50.
 */
#include "app/kelvane.h"
#include "display/colors.h"
#include "display/overlays.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {
// Gaps are fixed counts of blanks, so a value two characters longer moves the rest of its group
// two characters right.
std::string Blanks(size_t n) { return std::string(n, ' '); }
}  // namespace

void PrintSimpleData(Kelvane& app) {
  const World& w = app.world;
  const Selection& sel = app.sel;
  const char sep = app.DecimalSeparator;
  Picture& pic = app.ui.picS;
  pic.ForeColor = colors::Black;
  pic.CurrentX = 100;
  pic.CurrentY = 50;
  pic.PrintInline(" " + app.Text(w.Gravity) + Blanks(8) + OneDecimalText(w.Friction, sep) + Blanks(8) +
                  OneDecimalText(w.Viscosity, sep) + Blanks(9) + app.Text(w.LeftWind) + Blanks(10) +
                  OneDecimalText(w.Bounce, sep) + Blanks(8) + app.Text(w.TimeInterval) + Blanks(8) +
                  IntText(app.ui.Timer1.Interval) + Blanks(8) + app.Text(w.DeltaAngle));
  // With no selection or a stale index the node's part of the row stays empty.
  if (sel.iSel != -1 && InTable(app.model.Nodes, sel.iSel)) {
    ConstNodeRef n = app.model.Nodes[sel.iSel];
    pic.CurrentX = 7550;
    pic.PrintInline(app.Text(n.Mass) + Blanks(9) + app.Text(n.Gravity) + Blanks(10) + app.Text(n.Rotate) +
                    Blanks(9) + app.Text(n.Vxo) + Blanks(10) + app.Text(n.Vyo));
  }
  if (sel.iSelLink != -1 && InTable(app.model.Links, sel.iSelLink)) {
    ConstLinkRef l = app.model.Links[sel.iSelLink];
    pic.CurrentX = 10800;
    pic.Print(app.Text(l.k) + Blanks(10) + IntText(ToLong(l.Angle)) + Blanks(6) + app.Text(l.Force));
  }
}

}  // namespace kelvane
