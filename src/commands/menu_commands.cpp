#include "commands/menu_commands.h"

#include "app/kelvane.h"
#include "commands/links_menu.h"
#include "commands/nodes_menu.h"
#include "editing/duplicates.h"
#include "editing/midpoint_node.h"
#include "editing/ring_builders.h"
#include "editing/road_barrier.h"
#include "model/compaction.h"
#include "model/shooter.h"
#include "shell/about_window.h"
#include "shell/online_services.h"
#include "shell/online_update.h"

namespace kelvane {

namespace {

struct Handler {
  const char* name;
  void (*click)(Kelvane&);
};

constexpr Handler kHandlers[] = {
    // Bulk edits of the Nodes, Links and Sprites menus.
    {"mnuRemoveNodes", mnuRemoveNodes_Click},
    {"mnuRemoveFreeNodes", mnuRemoveFreeNodes_Click},
    {"mnuResetAllNodes", mnuResetAllNodes_Click},
    {"mnuResetSprites", mnuResetSprites_Click},
    {"mnuUnlockAll", mnuUnlockAll_Click},
    {"mnuResetMass", mnuResetMass_Click},
    {"mnuResetGravity", mnuResetGravity_Click},
    {"mnuResetRotationalForces", mnuResetRotationalForces_Click},
    {"mnuResetInitial", mnuResetInitial_Click},
    {"mnuResetVelocity", mnuResetVelocity_Click},
    {"mnuLockAll", mnuLockAll_Click},
    {"mnuRemoveLinks", mnuRemoveLinks_Click},
    {"mnuResetAllLinks", mnuResetAllLinks_Click},
    {"mnuClearAnimators", mnuClearAnimators_Click},
    {"mnuResetK", mnuResetK_Click},
    {"mnuResetAngle", mnuResetAngle_Click},
    {"mnuResetForce", mnuResetForce_Click},
    {"mnuResetBarriers", mnuResetBarriers_Click},
    {"mnuSetLinkK", mnuSetLinkK_Click},
    {"mnuDoubleK", mnuDoubleK_Click},
    {"mnuHalfK", mnuHalfK_Click},
    {"mnuSetLinkF", mnuSetLinkF_Click},
    {"mnuDoubleF", mnuDoubleF_Click},
    {"mnuHalveF", mnuHalveF_Click},
    {"mnuRandomNodes", mnuRandomNodes_Click},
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
    // The on-line services of the Help menu.
    {"mnuEmail", mnuEmail_Click},
    {"mnuForums", mnuForums_Click},
    {"mnuOnlineHelp", mnuOnlineHelp_Click},
    {"mnuOnlineUpdate", mnuOnlineUpdate_Click},
    {"mnuCompact", mnuCompact_Click},
    {"mnuFire", mnuFire_Click},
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
