/*
 * Names and describes every menu item, and records which menu each one belongs to. The items are
 * plain members of MenuBar, so code can reach one directly, as in
 * menu.mnuDisplayAngleManager.Checked, while Tree gives the same items as an ordered structure and
 * Find gets one from its name. The constructor and Tree have to agree: Find walks Tree but
 * compares the names that the constructor stored. A new item therefore needs a member, a Define
 * line and a place in Tree.
 */
#include "controls/menu_bar.h"

namespace kelvane {

namespace {

// Sets the four descriptive members of one item and touches nothing else. In particular it leaves
// Checked alone, so a check item starts with whatever default MenuItem gives it. An empty shortcut
// means the item has none; the text of a shortcut is only stored here, not interpreted.
void Define(MenuItem& item, const char* name, const char* caption, const char* shortcut, MenuKind kind) {
  item.Name = name;
  item.Caption = caption;
  item.Shortcut = shortcut;
  item.Kind = kind;
}

}  // namespace

// Describes the items menu by menu, in the same order as Tree, which makes the two easy to
// compare. The order of these lines has no effect of its own, since each one fills a separate
// member. The name passed in repeats the member's identifier exactly; nothing checks this, and a
// mistyped name would leave the item reachable as a member but not through Find. In captions, "&"
// marks the access key: "S&prites" is reached with P.
MenuBar::MenuBar() {
  Define(mnuGlobal, "mnuGlobal", "&Global", "", MenuKind::Top);
  Define(mnuCompact, "mnuCompact", "&Compact Model", "", MenuKind::Command);
  Define(mnuResetGlobal, "mnuResetGlobal", "Reset &Global Settings", "", MenuKind::Command);
  Define(mnuSetZero, "mnuSetZero", "Set Animation Time to &Zero", "Ctrl+Z", MenuKind::Command);
  Define(mnuShowModel, "mnuShowModel", "Show Model &Information", "Ctrl+I", MenuKind::Command);
  Define(mnuNodes, "mnuNodes", "&Nodes", "", MenuKind::Top);
  Define(mnuRemoveNodes, "mnuRemoveNodes", "Remove &Nodes", "Del", MenuKind::Command);
  Define(mnuRemoveFreeNodes, "mnuRemoveFreeNodes", "Remove All &Free Nodes", "", MenuKind::Command);
  Define(mnuResetAllNodes, "mnuResetAllNodes", "Reset Node &Properties", "", MenuKind::Command);
  // Separators are full items with a caption of "-" and a name of their own, so Find can return
  // them too. Their names need care: mnuSel57 stands in the Links menu and mnuSep57 in the
  // Settings menu.
  Define(mnuSel58, "mnuSel58", "-", "", MenuKind::Separator);
  Define(mnuResetSprites, "mnuResetSprites", "Reset Node &Sprites", "", MenuKind::Command);
  // The name and the caption need not use the same words: this item reads "Reset Node Locks", and
  // mnuClearAnimators reads "Reset Link Animators". Code should look items up by name, so that a
  // caption can be reworded freely.
  Define(mnuUnlockAll, "mnuUnlockAll", "Reset Node &Locks", "", MenuKind::Command);
  Define(mnuResetMass, "mnuResetMass", "Reset Node &Masses", "", MenuKind::Command);
  Define(mnuResetGravity, "mnuResetGravity", "Reset Node &Gravity", "", MenuKind::Command);
  Define(mnuResetRotationalForces, "mnuResetRotationalForces", "Reset Node &Rotational Forces", "", MenuKind::Command);
  Define(mnuResetInitial, "mnuResetInitial", "Reset Node &Initial Velocities", "", MenuKind::Command);
  Define(mnuResetVelocity, "mnuResetVelocity", "Reset Node &Velocities", "", MenuKind::Command);
  Define(mnuSel69, "mnuSel69", "-", "", MenuKind::Separator);
  Define(mnuLockAll, "mnuLockAll", "Lock &All Nodes", "Ctrl+L", MenuKind::Command);
  Define(mnuSetRadius, "mnuSetRadius", "Set &Default Node Radius", "", MenuKind::Command);
  Define(mnuLinks, "mnuLinks", "&Links", "", MenuKind::Top);
  Define(mnuRemoveLinks, "mnuRemoveLinks", "&Remove Links", "Shift+Del", MenuKind::Command);
  Define(mnuResetAllLinks, "mnuResetAllLinks", "Reset Link &Properties", "", MenuKind::Command);
  Define(mnuSel57, "mnuSel57", "-", "", MenuKind::Separator);
  Define(mnuClearAnimators, "mnuClearAnimators", "Reset Link &Animators", "", MenuKind::Command);
  Define(mnuResetK, "mnuResetK", "Reset Link &k's", "", MenuKind::Command);
  Define(mnuResetAngle, "mnuResetAngle", "Reset Link An&gles", "", MenuKind::Command);
  Define(mnuResetForce, "mnuResetForce", "Reset Link &Forces", "", MenuKind::Command);
  Define(mnuResetBarriers, "mnuResetBarriers", "Reset Link &Barriers", "", MenuKind::Command);
  Define(mnuSel31, "mnuSel31", "-", "", MenuKind::Separator);
  Define(mnuSetLinkK, "mnuSetLinkK", "Set Link k's to Specific Value", "", MenuKind::Command);
  Define(mnuDoubleK, "mnuDoubleK", "Double Link k's", "", MenuKind::Command);
  // The two halving commands are spelled differently, mnuHalfK for the spring constants and
  // mnuHalveF for the forces, and a lookup needs the exact form.
  Define(mnuHalfK, "mnuHalfK", "Halve Link k's", "", MenuKind::Command);
  Define(mnuSel46, "mnuSel46", "-", "", MenuKind::Separator);
  Define(mnuSetLinkF, "mnuSetLinkF", "Set Link f's to Specific Value", "", MenuKind::Command);
  Define(mnuDoubleF, "mnuDoubleF", "Double Link f's", "", MenuKind::Command);
  Define(mnuHalveF, "mnuHalveF", "Halve Link f's", "", MenuKind::Command);
  Define(mnuSel03, "mnuSel03", "-", "", MenuKind::Separator);
  Define(mnuDefaultK, "mnuDefaultK", "Set Default &Spring Constant", "", MenuKind::Command);
  Define(mnuDefaultForce, "mnuDefaultForce", "Set Default Li&nk Force", "", MenuKind::Command);
  // The one check item in the Links menu: it holds a setting that stays on or off, where its
  // neighbours carry out an action once.
  Define(mnuAllowZero, "mnuAllowZero", "Allow &Zero Length Links", "", MenuKind::Check);
  Define(mnuStructures, "mnuStructures", "&Structures", "", MenuKind::Top);
  Define(mnuDuplicateNode, "mnuDuplicateNode", "Create &Duplicate Node", "Ctrl+D", MenuKind::Command);
  Define(mnuDuplicateObject, "mnuDuplicateObject", "Create Duplicate &Object", "", MenuKind::Command);
  Define(mnuCreateNodeAtMidpoint, "mnuCreateNodeAtMidpoint", "Create Node at Link &Midpoint", "Ctrl+M", MenuKind::Command);
  Define(mnuSep81, "mnuSep81", "-", "", MenuKind::Separator);
  Define(mnuCreateNodeRing, "mnuCreateNodeRing", "Create Node &Ring", "", MenuKind::Command);
  Define(mnuCreateConnectedNodeRing, "mnuCreateConnectedNodeRing", "Create &Connected Node Ring", "", MenuKind::Command);
  Define(mnuSel91, "mnuSel91", "-", "", MenuKind::Separator);
  // This name and the next differ only by a final "No". The longer one is the ring without phased
  // links, as its caption says.
  Define(mnuCreateConnectedNodeRingWithSpokes, "mnuCreateConnectedNodeRingWithSpokes", "Create Connected Node Ring with &Spokes (Phased Links)", "", MenuKind::Command);
  Define(mnuCreateConnectedNodeRingWithSpokesNo, "mnuCreateConnectedNodeRingWithSpokesNo", "Create Connected Node Ring with Spokes (&No Phased Links)", "", MenuKind::Command);
  Define(mnuSel95, "mnuSel95", "-", "", MenuKind::Separator);
  Define(mnuCreateConnectedNodeRingWithLongSpokes, "mnuCreateConnectedNodeRingWithLongSpokes", "Create Connected Node Ring with &Long Spokes (Phased Links)", "", MenuKind::Command);
  Define(mnuSprites, "mnuSprites", "S&prites", "", MenuKind::Top);
  Define(mnuAllowSprites, "mnuAllowSprites", "&Allow Sprites in Construction", "", MenuKind::Check);
  Define(mnuRandomNodes, "mnuRandomNodes", "&Randomly Assign Sprites to Nodes", "Ctrl+A", MenuKind::Command);
  Define(mnuShooter, "mnuShooter", "S&hooter", "", MenuKind::Top);
  Define(mnuFire, "mnuFire", "&Fire Shooter", "Ctrl+F", MenuKind::Command);
  Define(mnuCannonBallFocus, "mnuCannonBallFocus", "&Give Focus to CannonBall", "", MenuKind::Check);
  Define(mnuShooterVelocity, "mnuShooterVelocity", "Set Default Shooter &Velocity", "", MenuKind::Command);
  Define(mnuShooterDirection, "mnuShooterDirection", "Set Default Shooter &Direction", "", MenuKind::Command);
  Define(mnuFireWorksx, "mnuFireWorksx", "&Fireworks", "", MenuKind::Top);
  Define(mnuDisplayFireWorks, "mnuDisplayFireWorks", "&Display Fireworks", "", MenuKind::Check);
  Define(mnuPersistentFireworks, "mnuPersistentFireworks", "&Persistent Fireworks", "", MenuKind::Check);
  Define(mnuBarriers, "mnuBarriers", "&Barriers", "", MenuKind::Top);
  Define(mnuIgnoreBarriers, "mnuIgnoreBarriers", "&Ignore Barriers", "", MenuKind::Check);
  Define(mnuWalls, "mnuWalls", "&Walls as Barriers", "", MenuKind::Check);
  Define(mnuCeiling, "mnuCeiling", "&Ceiling as  Barrier", "", MenuKind::Check);
  Define(mnuCreateRoad, "mnuCreateRoad", "Create &Road Barrier", "", MenuKind::Command);
  Define(mnuSettings, "mnuSettings", "&Settings", "", MenuKind::Top);
  Define(mnuAutoResume, "mnuAutoResume", "&AutoResume", "", MenuKind::Check);
  Define(mnuApplyChanges, "mnuApplyChanges", "Apply Changes Only to Selected &Object", "", MenuKind::Check);
  Define(mnuUseDirectional, "mnuUseDirectional", "Use &Directional Initial Node Settings", "", MenuKind::Check);
  Define(mnuReverseModel, "mnuReverseModel", "Reverse &Model on Contact", "", MenuKind::Check);
  Define(mnuSep57, "mnuSep57", "-", "", MenuKind::Separator);
  Define(mnuAutoWindowSize, "mnuAutoWindowSize", "AutoAdjust &Window Size", "", MenuKind::Check);
  Define(mnuDisplayTitle, "mnuDisplayTitle", "Display Project &Title", "", MenuKind::Check);
  Define(mnuSetTitle, "mnuSetTitle", "Set &Project Title", "", MenuKind::Command);
  Define(mnuSel02, "mnuSel02", "-", "", MenuKind::Separator);
  Define(mnuAllowGrid, "mnuAllowGrid", "Allow &Grid During Animation", "", MenuKind::Check);
  Define(mnuGridSize, "mnuGridSize", "Set Grid &Size", "", MenuKind::Command);
  // The name starts with "mnn", unlike the other separators, and is spelled that way in the
  // member, here and in Tree. Changing it in one place means changing it in all of them.
  Define(mnnSep45, "mnnSep45", "-", "", MenuKind::Separator);
  // mnuLineColor_Click in value_dialogs.cpp stores the chosen colour in World::LinkColor, so
  // "line" in the name and "link" in the caption are the same thing.
  Define(mnuLineColor, "mnuLineColor", "&Link Color", "", MenuKind::Command);
  Define(mnuBackgroundColor, "mnuBackgroundColor", "&Background Color", "", MenuKind::Command);
  Define(mnuNodeColor, "mnuNodeColor", "Default &Node Color", "", MenuKind::Command);
  // Easily confused with the next item: mnuUseRandom concerns colours given when nodes are
  // created, mnuRandom colours during the animation. mnuRandomNodes in the Sprites menu is about
  // sprites, not colours.
  Define(mnuUseRandom, "mnuUseRandom", "&Random Node Colors (on Creation)", "", MenuKind::Check);
  Define(mnuRandom, "mnuRandom", "Random Node &Colors (in Animation)", "", MenuKind::Check);
  Define(mnuView, "mnuView", "&View", "", MenuKind::Top);
  Define(mnuDisplayBrowser, "mnuDisplayBrowser", "&Sprite Browser", "Ctrl+B", MenuKind::Check);
  // mnuSetZero_Click reads this item's Checked and redraws the phase manager only while it is set.
  Define(mnuDisplayAngleManager, "mnuDisplayAngleManager", "&Phase Angle Manager", "Ctrl+P", MenuKind::Check);
  Define(mnuDisplayPath, "mnuDisplayPath", "&Node Path", "", MenuKind::Check);
  Define(mnuHelp, "mnuHelp", "&Help", "", MenuKind::Top);
  Define(mnuEmail, "mnuEmail", "&Email Author", "", MenuKind::Command);
  Define(mnuForums, "mnuForums", "&Discussion Forums", "", MenuKind::Command);
  Define(mnuOnlineHelp, "mnuOnlineHelp", "Online &Help", "", MenuKind::Command);
  Define(mnuOnlineUpdate, "mnuOnlineUpdate", "Online &Update", "", MenuKind::Command);
  Define(mnuAbout, "mnuAbout", "&About", "", MenuKind::Command);
}

// Lists the menus from left to right, each with its top item and its entries from top to bottom,
// separators included. It stores pointers to members rather than to items, so one table serves
// every MenuBar; a caller applies a pointer to a particular bar, as Find does with this->*. An
// item left out here still exists as a member, but Find cannot return it and a walk over the tree
// will not meet it.
const std::vector<MenuBar::Menu>& MenuBar::Tree() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid and repeated calls cost nothing extra. It is const because all bars share it:
  // state that differs between bars belongs in the items.
  static const std::vector<Menu> tree = {
      {&MenuBar::mnuGlobal,
       {&MenuBar::mnuCompact, &MenuBar::mnuResetGlobal, &MenuBar::mnuSetZero, &MenuBar::mnuShowModel}},
      {&MenuBar::mnuNodes,
       {&MenuBar::mnuRemoveNodes, &MenuBar::mnuRemoveFreeNodes, &MenuBar::mnuResetAllNodes, &MenuBar::mnuSel58, &MenuBar::mnuResetSprites, &MenuBar::mnuUnlockAll, &MenuBar::mnuResetMass, &MenuBar::mnuResetGravity, &MenuBar::mnuResetRotationalForces, &MenuBar::mnuResetInitial, &MenuBar::mnuResetVelocity, &MenuBar::mnuSel69, &MenuBar::mnuLockAll, &MenuBar::mnuSetRadius}},
      {&MenuBar::mnuLinks,
       {&MenuBar::mnuRemoveLinks, &MenuBar::mnuResetAllLinks, &MenuBar::mnuSel57, &MenuBar::mnuClearAnimators, &MenuBar::mnuResetK, &MenuBar::mnuResetAngle, &MenuBar::mnuResetForce, &MenuBar::mnuResetBarriers, &MenuBar::mnuSel31, &MenuBar::mnuSetLinkK, &MenuBar::mnuDoubleK, &MenuBar::mnuHalfK, &MenuBar::mnuSel46, &MenuBar::mnuSetLinkF, &MenuBar::mnuDoubleF, &MenuBar::mnuHalveF, &MenuBar::mnuSel03, &MenuBar::mnuDefaultK, &MenuBar::mnuDefaultForce, &MenuBar::mnuAllowZero}},
      {&MenuBar::mnuStructures,
       {&MenuBar::mnuDuplicateNode, &MenuBar::mnuDuplicateObject, &MenuBar::mnuCreateNodeAtMidpoint, &MenuBar::mnuSep81, &MenuBar::mnuCreateNodeRing, &MenuBar::mnuCreateConnectedNodeRing, &MenuBar::mnuSel91, &MenuBar::mnuCreateConnectedNodeRingWithSpokes, &MenuBar::mnuCreateConnectedNodeRingWithSpokesNo, &MenuBar::mnuSel95, &MenuBar::mnuCreateConnectedNodeRingWithLongSpokes}},
      {&MenuBar::mnuSprites,
       {&MenuBar::mnuAllowSprites, &MenuBar::mnuRandomNodes}},
      {&MenuBar::mnuShooter,
       {&MenuBar::mnuFire, &MenuBar::mnuCannonBallFocus, &MenuBar::mnuShooterVelocity, &MenuBar::mnuShooterDirection}},
      {&MenuBar::mnuFireWorksx,
       {&MenuBar::mnuDisplayFireWorks, &MenuBar::mnuPersistentFireworks}},
      {&MenuBar::mnuBarriers,
       {&MenuBar::mnuIgnoreBarriers, &MenuBar::mnuWalls, &MenuBar::mnuCeiling, &MenuBar::mnuCreateRoad}},
      {&MenuBar::mnuSettings,
       {&MenuBar::mnuAutoResume, &MenuBar::mnuApplyChanges, &MenuBar::mnuUseDirectional, &MenuBar::mnuReverseModel, &MenuBar::mnuSep57, &MenuBar::mnuAutoWindowSize, &MenuBar::mnuDisplayTitle, &MenuBar::mnuSetTitle, &MenuBar::mnuSel02, &MenuBar::mnuAllowGrid, &MenuBar::mnuGridSize, &MenuBar::mnnSep45, &MenuBar::mnuLineColor, &MenuBar::mnuBackgroundColor, &MenuBar::mnuNodeColor, &MenuBar::mnuUseRandom, &MenuBar::mnuRandom}},
      {&MenuBar::mnuView,
       {&MenuBar::mnuDisplayBrowser, &MenuBar::mnuDisplayAngleManager, &MenuBar::mnuDisplayPath}},
      {&MenuBar::mnuHelp,
       {&MenuBar::mnuEmail, &MenuBar::mnuForums, &MenuBar::mnuOnlineHelp, &MenuBar::mnuOnlineUpdate, &MenuBar::mnuAbout}},
  };
  return tree;
}

// Searches menu by menu, testing the top item before its entries, and returns the first match or
// nullptr when no name fits. Names are compared whole and with case: "mnuFire" gives the command
// in the Shooter menu, not the top item mnuFireWorksx, and "mnufire" gives nothing. The pointer
// leads into this MenuBar, so changes made through it change the bar itself, and it must not be
// used after the bar is gone.
MenuItem* MenuBar::Find(const std::string& name) {
  for (const auto& menu : Tree()) {
    if ((this->*menu.top).Name == name) return &(this->*menu.top);
    for (auto entry : menu.entries)
      if ((this->*entry).Name == name) return &(this->*entry);
  }
  return nullptr;
}

}  // namespace kelvane
