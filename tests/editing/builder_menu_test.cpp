// The builders are reached from their menu entries by name.
#include <gmock/gmock.h>

#include "commands/menu_commands.h"
#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

class BuilderMenu : public EditingTest {};

// Runs each entry through the menu dispatcher, so a name bound to the wrong builder shows up as a
// wrong message.
TEST_F(BuilderMenu, EveryEntryRunsItsBuilder) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"mnuDuplicateNode", "Duplicate node created!"},
      {"mnuDuplicateObject", "Duplicate object created!"},
      {"mnuCreateNodeAtMidpoint", "Node added to center of selected link!"},
      {"mnuCreateNodeRing", "Node ring created (3 : 500)"},
      {"mnuCreateConnectedNodeRing", "Connected node ring created (3 : 500)"},
      {"mnuCreateConnectedNodeRingWithSpokes", "Connected node ring with spokes created (3 : 500)"},
      {"mnuCreateConnectedNodeRingWithSpokesNo", "Connected node ring with spokes created (3 : 500)"},
      {"mnuCreateConnectedNodeRingWithLongSpokes", "Connected node ring with spokes created (3 : 500)"},
      {"mnuCreateRoad", "Road Barrier Created"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.model = Model{};
    AddNode(1000, 1000);
    AddNode(2000, 1000);
    // Node and link are both selected, so that one setup satisfies the builders that need a node
    // as well as the midpoint builder, which needs a link.
    app.sel.iSel = 1;
    app.sel.iSelLink = AddLink(1, 2);
    // Replaces the list instead of adding to it: an answer that a builder did not ask for must not
    // wait for the next one. The ring messages repeat it as (3 : 500).
    dialogs.inputs.assign({"3:500"});
    const size_t nodes = app.model.Nodes.size();
    MenuItemClick(app, c.name);
    EXPECT_EQ(Panel(5), c.message);
    EXPECT_GT(app.model.Nodes.size(), nodes);
  }
}

}  // namespace
}  // namespace kelvane::testing
