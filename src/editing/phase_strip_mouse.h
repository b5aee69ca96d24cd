#pragma once
// Mouse editing of the phase angle manager strip picPhase. X and Y are
// twips of the strip; buttons and shift state as on the drawing area. A
// left press on a marker selects its link and starts a drag that sets the
// link's phase angle; a double-click takes the link out of the animators.
#include <cstdint>
#include <optional>

namespace kelvane {

struct Kelvane;

// The angle (0 to 360 degrees) at x position P of a strip of width W, in
// steps of `step` degrees while `snapDown`. None when the strip is too
// narrow to hold one step (then no angle can be read from it).
std::optional<float> SnapToPhaseGrid(float P, float W, float step, bool snapDown);
// The same for the strip picPhase, PhaseGridStep and the "snap" button.
std::optional<float> SnapToPhaseGrid(const Kelvane& app, float P);

void picPhase_MouseDown(Kelvane& app, int Button, int Shift, float X, float Y);
void picPhase_MouseMove(Kelvane& app, int Button, int Shift, float X, float Y);
void picPhase_MouseUp(Kelvane& app, int Button, int Shift, float X, float Y);
void picPhase_DblClick(Kelvane& app);

// The second press of a double click as the toolkit reports it: the left
// button's runs picPhase_DblClick alone, another button's is a press (as
// picS_DoubleClickPress does for the drawing area).
void picPhase_DoubleClickPress(Kelvane& app, int Button, int Shift, float X, float Y);

}  // namespace kelvane
