#pragma once
// Mouse editing of the drawing area picS: add, select and drag nodes, draw
// links from node to node, select a link at its midpoint, switch a link's
// animator and delete the selected node. Button 1 is the left and 2 the right
// button, compared for equality (others take neither branch); the shift
// state is not read. X and Y are twips of the drawing area. Every handler
// ends with a redraw.
//
// A double click acts on the state that the first press of the pair left:
// the toolkit must deliver press, release, double-click, release, with no
// press for the second click. Qt reports that second press as a double-click
// event (QWidget::mouseDoubleClickEvent, whose default forwards it to
// mousePressEvent): the shell overrides it and calls picS_DoubleClickPress,
// which keeps a left double click's second press away from picS_MouseDown.
#include <cstdint>

namespace kelvane {

struct Kelvane;

void picS_MouseDown(Kelvane& app, int Button, int Shift, float X, float Y);
void picS_MouseMove(Kelvane& app, int Button, int Shift, float X, float Y);
void picS_MouseUp(Kelvane& app, int Button, int Shift, float X, float Y);
void picS_DblClick(Kelvane& app);

// The second press of a double click, as a toolkit that reports it as an
// event of its own delivers it: the left button's runs picS_DblClick alone;
// another button's is an ordinary press, since only the left button
// double-clicks.
void picS_DoubleClickPress(Kelvane& app, int Button, int Shift, float X, float Y);

}  // namespace kelvane
