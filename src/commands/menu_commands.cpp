/*
 * Maps menu item names to the functions that carry out their commands. Both public functions go
 * through Find, which searches one constant table, so asking whether an item has a handler and
 * clicking it cannot give different answers. The handlers themselves live with their commands;
 * this code only passes the application object on to them. It keeps no state, and it does not look
 * at whether an item is enabled or checked. A command becomes reachable by name once it has an
 * entry in the table.
 */
#include "commands/menu_commands.h"

#include "app/kelvane.h"
#include "commands/compact_command.h"
#include "commands/fire_command.h"
#include "commands/links_menu.h"
#include "commands/nodes_menu.h"
#include "commands/option_marks.h"
#include "commands/value_dialogs.h"
#include "editing/duplicates.h"
#include "editing/midpoint_node.h"
#include "editing/ring_builders.h"
#include "editing/road_barrier.h"
#include "shell/about_window.h"
#include "shell/online_services.h"
#include "shell/online_update.h"

namespace kelvane {

namespace {

// One table entry. The click member is a plain function pointer that is called without a null
// test, so an entry needs a real function taking the application object and returning nothing.
struct Handler {
  const char* name;
  void (*click)(Kelvane&);
};

// Every command and check entry of the menu bar, in menu order.
constexpr Handler kHandlers[] = {
    // Global
    {"mnuCompact", mnuCompact_Click},
    {"mnuResetGlobal", mnuResetGlobal_Click},
    {"mnuSetZero", mnuSetZero_Click},
    {"mnuShowModel", mnuShowModel_Click},
    // Nodes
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
    {"mnuSetRadius", mnuSetRadius_Click},
    // Links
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
    {"mnuDefaultK", mnuDefaultK_Click},
    {"mnuDefaultForce", mnuDefaultForce_Click},
    {"mnuAllowZero", mnuAllowZero_Click},
    // Structures
    {"mnuDuplicateNode", mnuDuplicateNode_Click},
    {"mnuDuplicateObject", mnuDuplicateObject_Click},
    {"mnuCreateNodeAtMidpoint", mnuCreateNodeAtMidpoint_Click},
    {"mnuCreateNodeRing", mnuCreateNodeRing_Click},
    {"mnuCreateConnectedNodeRing", mnuCreateConnectedNodeRing_Click},
    {"mnuCreateConnectedNodeRingWithSpokes", mnuCreateConnectedNodeRingWithSpokes_Click},
    {"mnuCreateConnectedNodeRingWithSpokesNo", mnuCreateConnectedNodeRingWithSpokesNo_Click},
    {"mnuCreateConnectedNodeRingWithLongSpokes", mnuCreateConnectedNodeRingWithLongSpokes_Click},
    // Sprites
    {"mnuAllowSprites", mnuAllowSprites_Click},
    {"mnuRandomNodes", mnuRandomNodes_Click},
    // Shooter
    {"mnuFire", mnuFire_Click},
    {"mnuCannonBallFocus", mnuCannonBallFocus_Click},
    {"mnuShooterVelocity", mnuShooterVelocity_Click},
    {"mnuShooterDirection", mnuShooterDirection_Click},
    // Fireworks
    {"mnuDisplayFireWorks", mnuDisplayFireWorks_Click},
    {"mnuPersistentFireworks", mnuPersistentFireworks_Click},
    // Barriers
    {"mnuIgnoreBarriers", mnuIgnoreBarriers_Click},
    {"mnuWalls", mnuWalls_Click},
    {"mnuCeiling", mnuCeiling_Click},
    {"mnuCreateRoad", mnuCreateRoad_Click},
    // Settings
    {"mnuAutoResume", mnuAutoResume_Click},
    {"mnuApplyChanges", mnuApplyChanges_Click},
    {"mnuUseDirectional", mnuUseDirectional_Click},
    {"mnuReverseModel", mnuReverseModel_Click},
    {"mnuAutoWindowSize", mnuAutoWindowSize_Click},
    {"mnuDisplayTitle", mnuDisplayTitle_Click},
    {"mnuSetTitle", mnuSetTitle_Click},
    {"mnuAllowGrid", mnuAllowGrid_Click},
    {"mnuGridSize", mnuGridSize_Click},
    {"mnuLineColor", mnuLineColor_Click},
    {"mnuBackgroundColor", mnuBackgroundColor_Click},
    {"mnuNodeColor", mnuNodeColor_Click},
    {"mnuUseRandom", mnuUseRandom_Click},
    {"mnuRandom", mnuRandom_Click},
    // View
    {"mnuDisplayBrowser", mnuDisplayBrowser_Click},
    {"mnuDisplayAngleManager", mnuDisplayAngleManager_Click},
    {"mnuDisplayPath", mnuDisplayPath_Click},
    // Help
    {"mnuEmail", mnuEmail_Click},
    {"mnuForums", mnuForums_Click},
    {"mnuOnlineHelp", mnuOnlineHelp_Click},
    {"mnuOnlineUpdate", mnuOnlineUpdate_Click},
    {"mnuAbout", mnuAbout_Click},
};

// Scans the table from the top and compares the text exactly, including case, so "mnulockall" does
// not find "mnuLockAll". An empty or unknown name gives null. The result points into the constant
// table and therefore stays valid for the whole run; callers neither own nor free it.
const Handler* Find(const std::string& name) {
  // The first match wins, so a second entry with the same name would never be reached.
  for (const Handler& h : kHandlers)
    if (name == h.name) return &h;
  return nullptr;
}

}  // namespace

// For example, "mnuLockAll" finds its entry and calls mnuLockAll_Click on the application. A name
// without an entry is ignored silently, with no message and no redraw, so callers that need to
// know must ask HasMenuHandler.
void MenuItemClick(Kelvane& app, const std::string& name) {
  if (const Handler* h = Find(name)) h->click(app);
}

// Only looks the name up and never runs the command, so it can be asked at any time without
// changing the model.
bool HasMenuHandler(const std::string& name) { return Find(name) != nullptr; }

}  // namespace kelvane
