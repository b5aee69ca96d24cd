/*
 * Labels used nodes and links with their table indexes, setting position and colour afresh for
 * each label because Print moves the text position.
 */
#include "app/kelvane.h"
#include "display/colors.h"
#include "display/overlays.h"
#include "display/printed_number.h"
#include "display/scene.h"
#include "numbers/rounding.h"

namespace kelvane {

void PrintNumbers(Kelvane& app) {
  const Model& m = app.model;
  Picture& pic = app.ui.picS;
  PrintedNumbers number;
  for (int32_t i = 1; i <= UBound(m.Nodes); ++i) {
    ConstNodeRef n = m.Nodes[i];
    if (!n.Used) continue;
    pic.CurrentX = sng(n.X - 100.0);
    pic.CurrentY = sng(n.Y + 100.0);
    pic.ForeColor = colors::Blue;
    pic.Print(number.Whole(i));
  }
  for (int32_t i = 1; i <= UBound(m.Links); ++i) {
    ConstLinkRef l = m.Links[i];
    const std::optional<ConstNodeRef> a = NodeAt(m, l.N1);
    const std::optional<ConstNodeRef> b = NodeAt(m, l.N2);
    // The ends are optional, so this check has to precede the dereferences below.
    if (!l.Used || !a || !b) continue;
    // For ends at x 1000 and 2000 the label starts at 1500 - 100 = 1400.
    pic.CurrentX = sng((static_cast<double>(a->X) + b->X) / 2 - 100);
    pic.CurrentY = sng((static_cast<double>(a->Y) + b->Y) / 2 + 75);
    pic.ForeColor = colors::Red;
    pic.Print(number.Whole(i));
  }
}

}  // namespace kelvane
