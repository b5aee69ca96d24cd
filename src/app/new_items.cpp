/*
 * Turns menu, toolbar and world settings into plain arguments for the model's functions of the
 * same names, which then need no access to the controls.
 */
#include "app/new_items.h"

#include "app/kelvane.h"
#include "model/geometry.h"

namespace kelvane {

NodeColouring NewNodeColouring(const Kelvane& app) {
  NodeColouring c;
  // With the option off, random keeps its initial value; the fixed colour is filled in either way.
  if (app.ui.menu.mnuUseRandom.Checked) c.random = app.platform.random;
  c.color = app.world.NodeColor;
  return c;
}

NodeRecord NewNode(const Kelvane& app, int32_t x, int32_t y) { return NewNode(NewNodeColouring(app), x, y); }

float SnapToGrid(const Kelvane& app, float P) {
  return SnapToGrid(P, app.world.GridSize, app.ui.Toolbar1.Down("snap"));
}

}  // namespace kelvane
