#pragma once
// The main window's layout: the drawing area and the optional sprite
// browser and phase strip, placed from the window's outer size.
namespace kelvane {

struct Kelvane;

// The resize event. Does nothing while the window is minimised; otherwise
// places the panels, redraws and reports the drawing area's size in status
// panel 5.
void Form_Resize(Kelvane& app);

}  // namespace kelvane
