#include "commands/command_toolbar.h"

#include "app/clear_animation.h"
#include "app/clock.h"
#include "app/count_panels.h"
#include "app/kelvane.h"
#include "commands/fire_command.h"
#include "display/instructions.h"
#include "editing/barrier.h"
#include "editing/duplicates.h"
#include "editing/transforms.h"
#include "model/selection.h"
#include "numbers/rounding.h"
#include "shell/online_services.h"
#include "shell/project_file.h"

namespace kelvane {

namespace {

void Redraw(Kelvane& app) { app.DisplayScene(-1, -1); }

// Sets "start" up and stops the clock, when it is down.
void ReleaseStart(Kelvane& app) {
  if (app.ui.Toolbar1.Down("start")) {
    app.ui.Toolbar1.SetValue("start", 0);
    StartStop(app);
  }
}

void NewAnimation(Kelvane& app) {
  ReleaseStart(app);
  ClearAnimation(app);
  app.run.AnimationTime = 0;
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(0);
  ShowAnimationTime(app);
}

void SaveProject(Kelvane& app) { SaveFile(app, app.ui.lstSaved.Text); }

void ReloadProject(Kelvane& app) {
  ReleaseStart(app);
  ClearAnimation(app);
  app.run.AnimationTime = 0;
  OpenFile(app, app.ui.lstSaved.Text);
  ShowNodeCount(app);
  ShowLinkCount(app);
  ShowAnimationTime(app);  // the time read from the file
  NoSelections(app.sel);
  Redraw(app);
}

// The click has already set "start": a stopped clock is about to start, so
// the snapshot for "Reset To Last Start" is taken now.
void StartAnimation(Kelvane& app) {
  if (!app.ui.Timer1.Enabled) SaveState(app.model);
  app.run.StartPending = true;
  StartStop(app);
  Redraw(app);
}

void ResetToLastStart(Kelvane& app) {
  app.redraw->ClearPath(app);
  RestoreState(app.model, app.sel, app.run);
  app.run.AnimationTime = 0;
  Redraw(app);
}

// The next tick runs one step and switches the clock off again.
void SingleStep(Kelvane& app) {
  ReleaseStart(app);
  app.run.SingleStep = true;
  app.ui.Timer1.Enabled = true;
}

// A running clock redraws at its next tick anyway.
void RedrawWhenStopped(Kelvane& app) {
  if (!app.ui.Timer1.Enabled) Redraw(app);
}

// Moves the object, or every node slot when "Apply Changes Only to Selected
// Object" is unchecked, by one grid step; with the option checked and nothing
// selected nothing moves.
void MoveProject(Kelvane& app, int dx, int dy) {
  Model& m = app.model;
  Selection& sel = app.sel;
  const bool object = app.ui.menu.mnuApplyChanges.Checked;
  if (!object || sel.iSel != -1 || sel.iSelLink != -1) {
    if (object) MarkConnectedNodes(m, sel.iSel, sel.iSelLink);
    const double step = app.world.GridSize;
    for (size_t i = 1; i < m.Nodes.size(); ++i) {
      NodeRef n = m.Nodes[i];
      if (object && !n.Res3) continue;
      n.X = ToLong(n.X + dx * step);
      n.Y = ToLong(n.Y + dy * step);
    }
  }
  Redraw(app);
}

void SelectNextNode(Kelvane& app) { NextNode(app.model, app.sel); }
void SelectNextLink(Kelvane& app) { NextLink(app.model, app.sel); }

template <void (*Transform)(Kelvane&)>
void TransformAndRedraw(Kelvane& app) {
  Transform(app);
  Redraw(app);
}

// Deletes the selected node and the selected link; both at once only after
// the user agrees.
void DeleteSelection(Kelvane& app) {
  if (app.sel.iSel != -1 && app.sel.iSelLink != -1 &&
      app.platform.dialogs->MsgBox("You are about to delete BOTH a node and a link.  Proceed?",
                                   vbOKCancel | vbInformation, "Delete Node/Link") != vbOK)
    return;
  DeleteNode(app.model, app.sel, app.run);
  DeleteLink(app.model, app.sel);
  Redraw(app);
  ShowNodeCount(app);
  ShowLinkCount(app);
}

void GetMessage(Kelvane& app) {
  DisplayOnscreenInstructions(app);
  app.ui.StatusBar1.Panel(5) = DownloadMessage(app);
}

void Nothing(Kelvane&) {}

struct Case {
  const char* key;
  void (*run)(Kelvane&);
};

// In the order the cases are compared.
constexpr Case kCases[] = {
    {"new", NewAnimation},
    {"save", SaveProject},
    {"refresh", ReloadProject},
    {"start", StartAnimation},
    {"reposition", ResetToLastStart},
    {"slow", Nothing},  // read by the physics step
    {"single", SingleStep},
    {"animation", Nothing},
    {"data", RedrawWhenStopped},
    {"simple", RedrawWhenStopped},
    {"up", [](Kelvane& app) { MoveProject(app, 0, -1); }},
    {"down", [](Kelvane& app) { MoveProject(app, 0, 1); }},
    {"left", [](Kelvane& app) { MoveProject(app, -1, 0); }},
    {"right", [](Kelvane& app) { MoveProject(app, 1, 0); }},
    {"full", TransformAndRedraw<CenterAnimation>},
    {"rotate", TransformAndRedraw<RotateAnimation>},
    {"barrier", TransformAndRedraw<ConvertObjectToBarrier>},  // which redraws once itself
    {"increase", TransformAndRedraw<Increase>},
    {"decrease", TransformAndRedraw<Decrease>},
    {"nextnode", TransformAndRedraw<SelectNextNode>},
    {"nextlink", TransformAndRedraw<SelectNextLink>},
    {"draw", Nothing},  // read by the mouse editing
    {"ball", Redraw},
    {"line", Redraw},
    {"activeline", Redraw},
    {"delete", DeleteSelection},
    {"duplicate", mnuDuplicateObject_Click},
    {"fire", mnuFire_Click},
    {"sprite", Redraw},
    {"grid", Redraw},
    {"snap", Nothing},  // read by SnapToGrid
    {"numbers", Redraw},
    {"message", GetMessage},
    {"email", mnuEmail_Click},
};

}  // namespace

void Toolbar1_ButtonClick(Kelvane& app, const std::string& key) {
  for (const Case& c : kCases)
    if (key == c.key) {
      c.run(app);
      return;
    }
}

void ClickToolbar1Button(Kelvane& app, const std::string& key) {
  app.ui.Toolbar1.FlipCheck(key);
  Toolbar1_ButtonClick(app, key);
}

}  // namespace kelvane
