/*
 * Decides whether a bulk command covers the whole table or the selected object, and words its
 * status message to match. ReportScope reads the option and the selection afresh, so it must run
 * before a command clears the selection.
 */
#include "commands/object_or_all.h"

#include "app/kelvane.h"
#include "model/selection.h"

namespace kelvane {

namespace {

bool SomethingSelected(const Kelvane& app) { return app.sel.iSel != -1 || app.sel.iSelLink != -1; }

}  // namespace

Scope ChooseScope(Kelvane& app) {
  if (!app.ui.menu.mnuApplyChanges.Checked) return Scope::All;
  if (!SomethingSelected(app)) return Scope::Refused;
  MarkConnectedNodes(app.model, app.sel.iSel, app.sel.iSelLink);
  return Scope::Object;
}

void ReportScope(Kelvane& app, const std::string& all, const std::string& object) {
  std::string& panel = app.ui.StatusBar1.Panel(5);
  if (!app.ui.menu.mnuApplyChanges.Checked) {
    panel = all;
  } else if (SomethingSelected(app)) {
    panel = object;
  } else {
    panel = "Select a node to execute this command!";
    app.platform.dialogs->Beep();
  }
}

}  // namespace kelvane
