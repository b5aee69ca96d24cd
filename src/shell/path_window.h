#pragma once
// The node-path window, where the physics step plots the path of the
// selected node while "&Node Path" is checked.
namespace kelvane {

struct Kelvane;
class Redraw;

// A click anywhere in the window clears it.
void frmPath_Form_Click(Kelvane& app);
// The window is closed (by the user, or at shut-down) and destroyed: the
// check mark of "&Node Path" goes, so the plotting stops, and a window
// created later starts empty.
void frmPath_Form_Unload(Kelvane& app);

// The program's redraw: the scene and the phase angle manager as the
// display draws them, and the node path plotted into the node-path window.
Redraw& WindowRedraw();

}  // namespace kelvane
