#include "commands/menu_commands.h"

#include "app/kelvane.h"
#include "commands/links_menu.h"
#include "commands/nodes_menu.h"
#include "commands/option_marks.h"
#include "commands/value_dialogs.h"
#include "shell/about_window.h"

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
    // Option marks, value dialogs and colours, and the About window.
    {"mnuResetGlobal", mnuResetGlobal_Click},
    {"mnuSetZero", mnuSetZero_Click},
    {"mnuShowModel", mnuShowModel_Click},
    {"mnuSetRadius", mnuSetRadius_Click},
    {"mnuDefaultK", mnuDefaultK_Click},
    {"mnuDefaultForce", mnuDefaultForce_Click},
    {"mnuAllowZero", mnuAllowZero_Click},
    {"mnuAllowSprites", mnuAllowSprites_Click},
    {"mnuCannonBallFocus", mnuCannonBallFocus_Click},
    {"mnuShooterVelocity", mnuShooterVelocity_Click},
    {"mnuShooterDirection", mnuShooterDirection_Click},
    {"mnuDisplayFireWorks", mnuDisplayFireWorks_Click},
    {"mnuPersistentFireworks", mnuPersistentFireworks_Click},
    {"mnuIgnoreBarriers", mnuIgnoreBarriers_Click},
    {"mnuWalls", mnuWalls_Click},
    {"mnuCeiling", mnuCeiling_Click},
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
    {"mnuDisplayBrowser", mnuDisplayBrowser_Click},
    {"mnuDisplayAngleManager", mnuDisplayAngleManager_Click},
    {"mnuDisplayPath", mnuDisplayPath_Click},
    {"mnuAbout", mnuAbout_Click},
};

const Handler* Find(const std::string& name) {
  for (const Handler& h : kHandlers)
    if (name == h.name) return &h;
  return nullptr;
}

}  // namespace

void MenuItemClick(Kelvane& app, const std::string& name) {
  if (const Handler* h = Find(name)) h->click(app);
}

bool HasMenuHandler(const std::string& name) { return Find(name) != nullptr; }

}  // namespace kelvane
