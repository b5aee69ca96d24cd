/*
 * Writes the counts and the time into their fixed status panels. Nothing here watches the model,
 * so a command that changes it must call these afterwards.
 */
#include "app/count_panels.h"

#include "app/kelvane.h"
#include "numbers/number_text.h"

namespace kelvane {

void ShowNodeCount(Kelvane& app) { app.ui.StatusBar1.Panel(1) = "Nodes: " + IntText(UsedNodes(app.model)); }

void ShowLinkCount(Kelvane& app) { app.ui.StatusBar1.Panel(2) = "Links: " + IntText(UsedLinks(app.model)); }

void ShowAnimationTime(Kelvane& app) {
  app.ui.StatusBar1.Panel(4) = "Time: " + TimeText(app.run.AnimationTime, app.DecimalSeparator);
}

}  // namespace kelvane
