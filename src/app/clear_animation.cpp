/*
 * Empties the model and the selection first and redraws last, so the picture and the literal zero
 * counts agree with the tables.
 */
#include "app/clear_animation.h"

#include "app/kelvane.h"

namespace kelvane {

void ClearAnimation(Kelvane& app) {
  ClearModel(app.model, app.sel);
  app.ui.StatusBar1.Panel(1) = "Nodes: 0";
  app.ui.StatusBar1.Panel(2) = "Links: 0";
  app.ui.StatusBar1.Panel(3) = "Cycles: 0";
  app.ui.picS.Cls();
  app.redraw->ClearPath(app);
  app.DisplayScene(-1, -1);
}

}  // namespace kelvane
