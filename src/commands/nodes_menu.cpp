/*
 * Changes the node table in bulk: resets of single properties, removals and random sprites. The
 * resets take their scope from the "Apply Changes" option and the selection, change the records,
 * redraw and report. Removal clears the Used flag and leaves the slot in its table, so the indexes
 * of other records stay valid. Res3 is a shared scratch mark: it names the selected object for
 * scoped commands, but means "free" while unlinked nodes are being searched for.
 */
#include "commands/nodes_menu.h"

#include <cmath>

#include "app/kelvane.h"
#include "commands/object_or_all.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// A node reset: the change over the scope, a redraw, the report.
template <typename Change>
void ResetNodes(Kelvane& app, Change change, const char* all, const char* object) {
  // The scope returned here is not needed, because ReportScope works it out again from the option
  // and the selection. On a refusal no record changes, yet the redraw and the report still run.
  ApplyToScope(app, app.model.Nodes, change);
  app.DisplayScene(-1, -1);
  ReportScope(app, all, object);
}

// After a removal nothing stays selected or under the pointer.
void RedrawAfterRemoval(Kelvane& app) {
  // The value -1 stands for nothing. The old indexes could name slots that have just been removed,
  // so they are cleared before anything is drawn.
  app.sel.iSel = -1;
  app.sel.iOverNode = -1;
  app.sel.iSelLink = -1;
  app.sel.iOverLink = -1;
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
}

}  // namespace

// The scope is chosen once for both tables, so links and nodes are removed by the same marks.
// Links go as well, since they would otherwise refer to removed nodes.
void mnuRemoveNodes_Click(Kelvane& app) {
  const Scope scope = ChooseScope(app);
  ForEachInScope(scope, app.model.Links, [](LinkRef l) { l.Used = false; });
  ForEachInScope(scope, app.model.Nodes, [](NodeRef n) { n.Used = false; });
  // The report has to come before the redraw helper, which clears the selection: afterwards an
  // object removal would be reported as a refusal, with a beep.
  ReportScope(app, "All nodes removed!", "Object nodes removed!");
  RedrawAfterRemoval(app);
}

// Ignores the option and the selection and works on the whole model. With used nodes 1 to 4 and a
// single used link from 1 to 3, the marks of 1 and 3 are cleared and nodes 2 and 4 are removed.
void mnuRemoveFreeNodes_Click(Kelvane& app) {
  Model& m = app.model;
  const int32_t nodes = UBound(m.Nodes);
  // Each node counts as free until a used link names it.
  for (int32_t i = 1; i <= nodes; ++i) m.Nodes[i].Res3 = true;
  const int32_t links = UBound(m.Links);
  for (int32_t j = 1; j <= links; ++j) {
    ConstLinkRef l = m.Links[j];
    // A removed link must not keep its former end nodes alive.
    if (!l.Used) continue;
    // An end from a damaged file may name no slot: it holds no node.
    if (InTable(m.Nodes, l.N1)) m.Nodes[l.N1].Res3 = false;
    if (InTable(m.Nodes, l.N2)) m.Nodes[l.N2].Res3 = false;
  }
  for (int32_t i = 1; i <= nodes; ++i)
    if (m.Nodes[i].Used && m.Nodes[i].Res3) m.Nodes[i].Used = false;
  app.ui.StatusBar1.Panel(5) = "All free nodes removed!";
  RedrawAfterRemoval(app);
}

void mnuResetSprites_Click(Kelvane& app) {
  ResetNodes(
      app,
      [](NodeRef n) {
        n.Sprite = "<none>";
        n.SpriteIndex = 0;
      },
      "All node sprites reset to <none>!", "Object node sprites reset to <none>!");
}

void mnuUnlockAll_Click(Kelvane& app) {
  ResetNodes(app, [](NodeRef n) { n.Locked = false; }, "All nodes unlocked!", "Object nodes unlocked!");
}

void mnuResetMass_Click(Kelvane& app) {
  ResetNodes(app, [](NodeRef n) { n.Mass = 1; }, "All node masses reset to 1!", "Object nodes masses reset to 1!");
}

void mnuResetGravity_Click(Kelvane& app) {
  ResetNodes(app, [](NodeRef n) { n.Gravity = 1; }, "All node gravitational forces reset to 1!",
             "Object node gravitational forces reset to 1!");
}

void mnuResetRotationalForces_Click(Kelvane& app) {
  ResetNodes(app, [](NodeRef n) { n.Rotate = 0; }, "All node rotational forces reset to 0!",
             "Object node rotational forces reset to 0!");
}

void mnuResetInitial_Click(Kelvane& app) {
  ResetNodes(
      app,
      [](NodeRef n) {
        // Only the starting velocity is cleared; the current one, Vx and Vy, is left to
        // mnuResetVelocity_Click.
        n.Vxo = 0;
        n.Vyo = 0;
      },
      "All node initial velocities reset to 0!", "Object node initial velocities reset to 0!");
}

void mnuResetVelocity_Click(Kelvane& app) {
  // The whole model loses its accumulated forces too; an object keeps them.
  const Scope scope = ChooseScope(app);
  if (scope == Scope::All) {
    ForEachInScope(scope, app.model.Nodes, [](NodeRef n) {
      n.Vx = 0;
      n.Vy = 0;
      n.Fx = 0;
      n.Fy = 0;
    });
  } else {
    // A refused scope also arrives here, and ForEachInScope then returns without touching a node.
    ForEachInScope(scope, app.model.Nodes, [](NodeRef n) {
      n.Vx = 0;
      n.Vy = 0;
    });
  }
  app.DisplayScene(-1, -1);
  ReportScope(app, "All node velocities reset to 0!", "Object node velocities reset to 0!");
}

void mnuLockAll_Click(Kelvane& app) {
  ResetNodes(app, [](NodeRef n) { n.Locked = true; }, "All nodes locked!", "Object nodes locked!");
}

// Runs the single resets one after another, each choosing its scope afresh and redrawing. The
// closing report replaces their messages in the status panel. Locked nodes end up unlocked.
void mnuResetAllNodes_Click(Kelvane& app) {
  mnuResetSprites_Click(app);
  mnuUnlockAll_Click(app);
  mnuResetMass_Click(app);
  mnuResetGravity_Click(app);
  mnuResetRotationalForces_Click(app);
  mnuResetInitial_Click(app);
  mnuResetVelocity_Click(app);
  ReportScope(app, "All node properties reset!", "Object node properties reset!");
}

// Gives a sprite to every slot from 1 up, used or not, whatever the "Apply Changes" option says.
void mnuRandomNodes_Click(Kelvane& app) {
  const ListBox& list = app.ui.lstSprites;
  const int32_t n = list.ListCount();
  if (n <= 1) return;  // only "<none>": nothing to give
  app.platform.random->Randomize();
  const int32_t nodes = UBound(app.model.Nodes);
  for (int32_t i = 1; i <= nodes; ++i) {
    const float r = sng(app.platform.random->Rnd());
    // A draw just below 1 rounds to 1.0 in single precision, which would
    // name the slot past the last entry: the last sprite takes it.
    int32_t index = static_cast<int32_t>(std::floor(static_cast<double>(n - 1) * r + 1));
    if (index > n - 1) index = n - 1;
    if (index < 1) index = 1;
    NodeRef node = app.model.Nodes[i];
    node.SpriteIndex = index;
    node.Sprite = list.Items[index];
  }
  app.DisplayScene(-1, -1);
}

}  // namespace kelvane
