/*
 * Compacts the model, then redraws and reports the change in size. The model code receives a
 * callback for its messages, so it can raise a dialog without knowing the platform.
 */
#include "commands/compact_command.h"

#include <string>

#include "app/kelvane.h"
#include "model/compaction.h"
#include "shell/product.h"

namespace kelvane {

void mnuCompact_Click(Kelvane& app) {
  Model& m = app.model;
  const CompactionReport r = CompactModel(m, app.sel, app.run, [&](const char* message) {
    app.platform.dialogs->MsgBox(message, vbOKOnly, kAppTitle);
  });

  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
  // The old sizes come from the report because the tables have already changed by now. UBound is
  // the highest index, so a table of 11 slots, slot 0 included, shows as 10.
  app.ui.StatusBar1.Panel(5) = "Compact complete.   Nodes: " + std::to_string(r.oldNodes) + " to " +
                               std::to_string(UBound(m.Nodes)) + "      Links: " + std::to_string(r.oldLinks) +
                               " to " + std::to_string(UBound(m.Links));
}

}  // namespace kelvane
