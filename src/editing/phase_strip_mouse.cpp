#include "editing/phase_strip_mouse.h"

namespace kelvane {

void picPhase_MouseDown(Kelvane&, int, int, float, float) {}
void picPhase_MouseMove(Kelvane&, int, int, float, float) {}
void picPhase_MouseUp(Kelvane&, int, int, float, float) {}
void picPhase_DblClick(Kelvane&) {}

void picPhase_DoubleClickPress(Kelvane& app, int Button, int Shift, float X, float Y) {
  if (Button == 1)
    picPhase_DblClick(app);
  else
    picPhase_MouseDown(app, Button, Shift, X, Y);
}

}  // namespace kelvane
