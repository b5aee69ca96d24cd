/*
 * Connects control events to their handlers and formats numbers for the user's locale. The
 * handlers capture this, so the object must keep its address, which the deleted copy operations
 * ensure.
 */
#include "app/kelvane.h"

#include "editing/sprite_browser.h"
#include "numbers/number_text.h"
#include "shell/layout.h"
#include "shell/project_list.h"

namespace kelvane {

Kelvane::Kelvane() {
  ui.lstSaved.Click = [this] { lstSaved_Click(*this); };
  ui.lstSprites.Click = [this] { lstSprites_Click(*this); };
  ui.frmMain.Resize = [this] { Form_Resize(*this); };
}

std::string Kelvane::Text(float v) const { return SingleText(v, DecimalSeparator); }

}  // namespace kelvane
