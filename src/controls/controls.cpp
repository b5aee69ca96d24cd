/*
 * Sets the start state of the main window's controls: both toolbars come ready-made from the
 * toolbar builders, and the rest get positions, sizes and first texts.
 */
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
  Frame1 = FrameBox{120, 2040, 64000, 735};
  imgSprite.push_back(ImageBox{0, 150, 480, 480, false});
  HScroll1 = ScrollBar{0, 2760, 13335, 255, false};
  // kFrameWidth and kFrameHeight are added to the windows only, so the path surface keeps the full
  // 4800 by 3600 inside its frame.
  frmAbout.window.Width = 6495 + kFrameWidth;
  frmAbout.window.Height = 2115 + kFrameHeight;
  frmAbout.lblStatus = Label{0, 1800, 6495, 375, ""};
  frmPath.window.Width = 4800 + kFrameWidth;
  frmPath.window.Height = 3600 + kFrameHeight;
  frmPath.surface.Width = 4800;
  frmPath.surface.Height = 3600;
  frmPath.surface.BackColor = 0xFFFFFF;
  lstSaved.Text = "Combo1";
  lstSprites.Items = {"<none>"};
}

}  // namespace kelvane
