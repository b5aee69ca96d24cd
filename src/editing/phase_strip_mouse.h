#pragma once
// Mouse editing of the phase angle manager strip picPhase. X and Y are
// twips of the strip; buttons and shift state as on the drawing area.
// The editing itself is not built yet: the handlers do nothing.
namespace kelvane {

struct Kelvane;

void picPhase_MouseDown(Kelvane& app, int Button, int Shift, float X, float Y);
void picPhase_MouseMove(Kelvane& app, int Button, int Shift, float X, float Y);
void picPhase_MouseUp(Kelvane& app, int Button, int Shift, float X, float Y);
void picPhase_DblClick(Kelvane& app);

// The second press of a double click as the toolkit reports it: the left
// button's runs picPhase_DblClick alone, another button's is a press (as
// picS_DoubleClickPress does for the drawing area).
void picPhase_DoubleClickPress(Kelvane& app, int Button, int Shift, float X, float Y);

}  // namespace kelvane
