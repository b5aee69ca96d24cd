#include "commands/menu_commands.h"

#include "app/kelvane.h"
#include "editing/duplicates.h"
#include "editing/midpoint_node.h"
#include "editing/ring_builders.h"
#include "editing/road_barrier.h"
#include "shell/about_window.h"

namespace kelvane {

namespace {

struct Handler {
  const char* name;
  void (*click)(Kelvane&);
};

constexpr Handler kHandlers[] = {
    // Structures, and the road of the Barriers menu
    {"mnuDuplicateNode", mnuDuplicateNode_Click},
    {"mnuDuplicateObject", mnuDuplicateObject_Click},
    {"mnuCreateNodeAtMidpoint", mnuCreateNodeAtMidpoint_Click},
    {"mnuCreateNodeRing", mnuCreateNodeRing_Click},
    {"mnuCreateConnectedNodeRing", mnuCreateConnectedNodeRing_Click},
    {"mnuCreateConnectedNodeRingWithSpokes", mnuCreateConnectedNodeRingWithSpokes_Click},
    {"mnuCreateConnectedNodeRingWithSpokesNo", mnuCreateConnectedNodeRingWithSpokesNo_Click},
    {"mnuCreateConnectedNodeRingWithLongSpokes", mnuCreateConnectedNodeRingWithLongSpokes_Click},
    {"mnuCreateRoad", mnuCreateRoad_Click},
    {"mnuAbout", mnuAbout_Click},
};

}  // namespace

void MenuItemClick(Kelvane& app, const std::string& name) {
  for (const Handler& h : kHandlers)
    if (name == h.name) {
      h.click(app);
      return;
    }
}

}  // namespace kelvane
