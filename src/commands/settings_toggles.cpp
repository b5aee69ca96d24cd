/*
 * Carries the pressed state of a toolbar button over to the selected node or link, then reports
 * and redraws. The handlers read the button and do not flip it, so its state must be up to date
 * before they run. Locking and shooting are tied together: a shooter and its trigger node are
 * locked and released as a pair.
 */
#include "commands/settings_toggles.h"

#include "app/kelvane.h"
#include "commands/settings_values.h"
#include "model/geometry.h"
#include "numbers/number_text.h"

namespace kelvane {

namespace {

void RedrawScene(Kelvane& app) { app.DisplayScene(-1, -1); }
void Report(Kelvane& app, std::string text) { app.ui.StatusBar1.Panel(5) = std::move(text); }

void StopNode(NodeRef n) {
  n.Fx = 0;
  n.Fy = 0;
  n.Vx = 0;
  n.Vy = 0;
}

// A shooter's trigger comes from a link end or a file: it is locked and
// unlocked only when it names a slot of the table.
void LockTrigger(Kelvane& app, int32_t trigger, bool locked) {
  // The test for more than 0 keeps out both -1, the mark of a node that is no shooter, and slot 0.
  if (trigger > 0 && InTable(app.model.Nodes, trigger)) app.model.Nodes[trigger].Locked = locked;
}

}  // namespace

void ToggleLocked(Kelvane& app) {
  const std::optional<NodeRef> n = SelectedNode(app);
  if (!n) return;
  const std::string node = "Node " + IntText(app.sel.iSel);
  if (app.ui.Toolbar2.Down("locked")) {
    n->Locked = true;
    Report(app, node + " locked!");
  } else {
    n->Locked = false;
    // A released node starts from rest instead of moving off with the force and velocity it still
    // held.
    StopNode(*n);
    Report(app, node + " unlocked!");
  }
  RedrawScene(app);
}

void ToggleShooter(Kelvane& app) {
  const std::optional<NodeRef> n = SelectedNode(app);
  if (!n) return;
  Toolbar& bar = app.ui.Toolbar2;
  const std::string node = "Node " + IntText(app.sel.iSel);
  if (bar.Down("shooter")) {
    n->Locked = true;
    // The handler locks the node itself, so the "locked" button is set to match.
    bar.SetValue("locked", 1);
    n->Res1 = GetTriggerNode(app.model, app.sel.iSel);
    LockTrigger(app, n->Res1, true);
    Report(app, node + " is now a shooter (trigger = " + IntText(n->Res1) + "!");
  } else {
    n->Locked = false;
    // Must run before Res1 becomes -1, because Res1 is the only record here of which node was the
    // trigger.
    LockTrigger(app, n->Res1, false);
    bar.SetValue("locked", 0);
    n->Res1 = -1;
    StopNode(*n);
    Report(app, node + " is now a standard node!");
  }
  RedrawScene(app);
}

void ToggleAnimator(Kelvane& app) {
  const std::optional<LinkRef> l = SelectedLink(app);
  if (!l) return;
  const bool down = app.ui.Toolbar2.Down("animator");
  l->Animator = down;
  Report(app, "Animator: " + BoolText(down) + "   (" + BoolText(l->Animator) + ")");
  RedrawScene(app);
  app.DrawPhaseManager(app.run.AnimationTime);
}

void ToggleBarrier(Kelvane& app) {
  const std::optional<LinkRef> l = SelectedLink(app);
  if (!l) return;
  const std::string link = "Link " + IntText(app.sel.iSelLink);
  if (app.ui.Toolbar2.Down("barrier")) {
    l->Barrier = true;
    Report(app, link + " is a barrier!");
  } else {
    l->Barrier = false;
    Report(app, link + " is not a barrier!");
  }
  RedrawScene(app);
}

// The node loses the selection so that it shows its new colour.
void ChooseNodeColor(Kelvane& app) {
  if (!SelectedNode(app)) return;
  // Remembered so that a colour picked for one node is not given to another selected meanwhile. A
  // result of -1 changes neither the colour nor the selection.
  const int32_t node = app.sel.iSel;
  const int32_t color = app.platform.dialogs->SelectColor();
  // The selection may have moved on while the dialog was open.
  const std::optional<NodeRef> n = SelectedNode(app);
  if (color != -1 && n && app.sel.iSel == node) {
    n->color = color;
    app.sel.iSel = -1;
  }
  RedrawScene(app);
}

}  // namespace kelvane
