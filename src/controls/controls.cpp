#include "controls/controls.h"

#include "commands/toolbars.h"

namespace kelvane {

Controls::Controls() : Toolbar1(MakeToolbar1()), Toolbar2(MakeToolbar2()) {
  // Design geometry; the layout replaces the sizes.
  picS.Left = 0;
  picS.Top = 720;
  picS.Width = 1695;
  picS.Height = 1335;
  picPhase.Left = 0;
  picPhase.Top = 3000;
  picPhase.Width = 13335;
  picPhase.Height = 855;
  picPhase.Visible = false;
  lstSaved.Text = "Combo1";
  lstSprites.Items = {"<none>"};
}

}  // namespace kelvane
