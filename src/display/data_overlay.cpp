/*
 * Prints the data overlay: the selection and the used counts run down the left side, then three
 * table printers take over on the right. All of them share the picture's text position, so the
 * order of the calls decides where each block lands.
 */
#include "app/kelvane.h"
#include "display/colors.h"
#include "display/overlays.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// Prints one line of the left column, at x = 100.
void Row(Picture& pic, const std::string& text) {
  // Print returns x to 0, so each row has to set its indent again.
  pic.CurrentX = 100;
  pic.Print(text);
}

std::string Rounded(float v) { return IntText(ToLong(v)); }

void SelectedNode(Kelvane& app, ConstNodeRef n) {
  Picture& pic = app.ui.picS;
  // The blank line also resets x, which puts the heading at the left edge while its rows start at
  // 100.
  pic.Print("");
  pic.Print("--- Selected Node ---");
  Row(pic, "Node " + IntText(app.sel.iSel));
  Row(pic, "mass: " + app.Text(n.Mass));
  Row(pic, "force: " + app.Text(n.Gravity));
  Row(pic, "locked: " + BoolText(n.Locked));
  Row(pic, "X:    " + IntText(n.X));
  Row(pic, "Y:    " + IntText(n.Y));
  Row(pic, "Vx:  " + Rounded(n.Vx));
  Row(pic, "Vy:  " + Rounded(n.Vy));
}

void SelectedLink(Kelvane& app, ConstLinkRef l) {
  Picture& pic = app.ui.picS;
  pic.Print("");
  pic.Print("--- Selected Link ---");
  Row(pic, "Link " + IntText(app.sel.iSelLink));
  Row(pic, "Animator: " + BoolText(l.Animator));
  Row(pic, "k: " + app.Text(l.k));
  Row(pic, "Angle: " + app.Text(l.Angle));
  Row(pic, "Force: " + Rounded(l.Force));
  Row(pic, "CurrentLen: " + Rounded(l.CurrentLength));
  Row(pic, "RestLen: " + Rounded(l.RestLength));
}

}  // namespace

void PrintDataOnScreen(Kelvane& app) {
  const Model& m = app.model;
  const Selection& sel = app.sel;
  Picture& pic = app.ui.picS;
  // PrintNumbers can leave this picture's ForeColor blue or red.
  pic.ForeColor = colors::Black;
  pic.CurrentX = 100;
  pic.CurrentY = 400;
  if (sel.iSel != -1 && InTable(m.Nodes, sel.iSel)) SelectedNode(app, m.Nodes[sel.iSel]);
  if (sel.iSelLink != -1 && InTable(m.Links, sel.iSelLink)) SelectedLink(app, m.Links[sel.iSelLink]);
  pic.Print("");
  Row(pic, "Used Nodes: " + IntText(UsedNodes(m)) + "/" + IntText(UBound(m.Nodes)));
  Row(pic, "Used Links:   " + IntText(UsedLinks(m)) + "/" + IntText(UBound(m.Links)));
  // Must come first of the three: it moves y back to 400, and the other two continue below it.
  PrintNodePhases(app);
  PrintNodeRotation(app);
  PrintEntireProject(app);
}

}  // namespace kelvane
