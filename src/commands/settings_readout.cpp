// The settings toolbar's read-out: the selected node's or link's own values
// in the pressed states, the tool tips and the sprite list.
#include "app/kelvane.h"
#include "app/read_out.h"
#include "numbers/number_text.h"

namespace kelvane {

namespace {

int Pressed(bool down) { return down ? 1 : 0; }

// The sprite list shows the node's sprite. Choosing a listed entry raises
// the list's click handler, which stores that same entry in the node; a
// name that is not listed (its file is missing on this machine) shows
// "<none>" without being written back, so the node keeps its name.
void ShowSprite(ListBox& list, const std::string& sprite) {
  for (int k = 0; k < list.ListCount(); ++k)
    if (list.Items[k] == sprite) {
      list.SetListIndex(k);
      return;
    }
  list.ShowListIndex(list.ListCount() > 0 ? 0 : -1);
}

class SettingsReadOut : public ReadOut {
 public:
  void DisplayNodeData(Kelvane& app, int32_t i) override {
    if (i == -1 || !InTable(app.model.Nodes, i)) return;  // the callers pass a live node
    ConstNodeRef n = app.model.Nodes[i];
    Toolbar& bar = app.ui.Toolbar2;
    bar.SetValue("locked", Pressed(n.Locked));
    bar.SetValue("shooter", Pressed(n.Res1 != -1));
    bar.SetToolTip("mass", "Mass: " + app.Text(n.Mass));
    bar.SetToolTip("gforce", "Gravitational Force: " + app.Text(n.Gravity));
    bar.SetToolTip("vxo", "Initial X-Velocity: " + app.Text(n.Vxo));
    bar.SetToolTip("vyo", "Initial Y-Velocity: " + app.Text(n.Vyo));
    bar.SetToolTip("rotate", "Rotational Force: " + app.Text(n.Rotate));
    ShowSprite(app.ui.lstSprites, n.Sprite);  // last: its handler may write the node
  }

  void DisplayLinkData(Kelvane& app, int32_t i) override {
    if (i == -1 || !InTable(app.model.Links, i)) return;
    ConstLinkRef l = app.model.Links[i];
    Toolbar& bar = app.ui.Toolbar2;
    bar.SetValue("animator", Pressed(l.Animator));
    bar.SetToolTip("k", "k: " + app.Text(l.k));
    bar.SetToolTip("angle", "Angle: " + app.Text(l.Angle));
    bar.SetToolTip("force", "Force: " + app.Text(l.Force));
    bar.SetValue("barrier", Pressed(l.Barrier));
  }

  void DisplayInitialNodeSettings(Kelvane& app, bool Status) override {
    Toolbar& bar = app.ui.Toolbar2;
    bar.SetVisible("vxo", !Status);
    bar.SetVisible("vyo", !Status);
    bar.SetVisible("direction", Status);
    bar.SetVisible("velocity", Status);
  }
};

}  // namespace

ReadOut& ToolbarReadOut() {
  static SettingsReadOut readout;
  return readout;
}

}  // namespace kelvane
