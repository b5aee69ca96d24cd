#include "editing/barrier.h"

#include "app/kelvane.h"
#include "model/selection.h"

namespace kelvane {

void ConvertObjectToBarrier(Kelvane& app) {
  Model& m = app.model;
  Selection& sel = app.sel;
  if (sel.iSel != -1 || sel.iSelLink != -1) {
    MarkConnectedNodes(m, sel.iSel, sel.iSelLink);
    for (size_t j = 1; j < m.Links.size(); ++j)
      if (m.Links[j].Res3) m.Links[j].Barrier = true;
    for (size_t i = 1; i < m.Nodes.size(); ++i)
      if (m.Nodes[i].Res3) m.Nodes[i].Locked = true;
  }
  // An index that names no slot (a stale selection) converts nothing.
  if (InTable(m.Nodes, sel.iSel)) {
    app.ui.StatusBar1.Panel(5) = "Object converted to barrier!";
  } else {
    app.ui.StatusBar1.Panel(5) = "Select a node to execute this command!";
    app.platform.dialogs->Beep();
  }
  // Draw mode needs a selected node.
  sel.iSel = -1;
  sel.iOverNode = -1;
  app.run.DrawingLink = false;
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
}

}  // namespace kelvane
