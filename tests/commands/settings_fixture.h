#pragma once
// The settings toolbar with node 1 and link 1 selected (nodes 1 and 2 are
// the link's ends), and node and link values that tell the fields apart.
#include "commands/settings_toolbar.h"
#include "editing/editing_fixture.h"

namespace kelvane::testing {

class SettingsToolbarTest : public EditingTest {
 protected:
  SettingsToolbarTest() {
    AddNode(1000, 1000);
    AddNode(3000, 1000);
    AddLink(1, 2);
    NodeRef n = Node(1);
    n.Gravity = 3;
    n.Rotate = 0.25f;
    n.Vxo = 4;
    n.Vyo = -6;
    LinkRef l = Link(1);
    l.Angle = 30;
    app.ui.Timer1.Interval = 20;
    app.sel.iSel = 1;
    app.sel.iSelLink = 1;
  }
  Toolbar& Bar() { return app.ui.Toolbar2; }
  const std::string& Tip(const char* key) { return Bar().Find(key)->ToolTipText; }
  bool Down(const char* key) { return Bar().Down(key); }
  void Click(const std::string& key) { ClickToolbar2Button(app, key); }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  int Redraws() const { return Count("DisplayScene(-1,-1)"); }
};

}  // namespace kelvane::testing
