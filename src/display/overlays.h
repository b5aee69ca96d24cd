#pragma once
// The text overlays of the drawing area, printed by the scene redraw while
// their command toolbar buttons are down.
namespace kelvane {

struct Kelvane;

// "numbers": each used node's index in blue beside it, each used link's in
// red beside its midpoint.
void PrintNumbers(Kelvane& app);
// "data": the selected node and link and the used counts down the left
// side, then the three tables down the right side.
void PrintDataOnScreen(Kelvane& app);
void PrintNodePhases(Kelvane& app);     // the animator links table
void PrintNodeRotation(Kelvane& app);   // the rotation nodes table
void PrintEntireProject(Kelvane& app);  // the all-links and all-nodes tables
// "simple": the world values and the selection's main values as one line
// of bare numbers, in the order of the project file's global line.
void PrintSimpleData(Kelvane& app);

}  // namespace kelvane
