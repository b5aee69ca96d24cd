/*
 * Holds the state of a menu bar as named members and describes its layout separately, as a table
 * of pointers to those members. Code that knows an entry uses the member directly, code that has
 * only a name goes through Find, and code that walks the menus follows Tree and applies each
 * pointer to a bar. The table carries no item state, so captions, checks and flags live in the
 * MenuBar object alone.
 */
#pragma once
// The menu bar as plain data: one item per menu entry, named as the entry,
// with its caption, shortcut and check, enabled and visible states.
#include <string>
#include <vector>

namespace kelvane {

enum class MenuKind { Top, Command, Check, Separator };

// A default-built item is an enabled, visible, unchecked command with empty texts, so only what
// differs has to be set.
struct MenuItem {
  std::string Name;
  std::string Caption;
  std::string Shortcut;  // "Ctrl+Z", "Del", "Shift+Del" or empty
  MenuKind Kind = MenuKind::Command;
  // Independent of Kind: nothing in the struct stops an item of another kind from being marked as
  // checked.
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
};

struct MenuBar {
  MenuItem mnuGlobal;
  MenuItem mnuCompact;
  MenuItem mnuResetGlobal;
  MenuItem mnuSetZero;
  MenuItem mnuShowModel;
  MenuItem mnuNodes;
  MenuItem mnuRemoveNodes;
  MenuItem mnuRemoveFreeNodes;
  MenuItem mnuResetAllNodes;
  MenuItem mnuSel58;
  MenuItem mnuResetSprites;
  MenuItem mnuUnlockAll;
  MenuItem mnuResetMass;
  MenuItem mnuResetGravity;
  MenuItem mnuResetRotationalForces;
  MenuItem mnuResetInitial;
  MenuItem mnuResetVelocity;
  MenuItem mnuSel69;
  MenuItem mnuLockAll;
  MenuItem mnuSetRadius;
  MenuItem mnuLinks;
  MenuItem mnuRemoveLinks;
  MenuItem mnuResetAllLinks;
  MenuItem mnuSel57;
  MenuItem mnuClearAnimators;
  MenuItem mnuResetK;
  MenuItem mnuResetAngle;
  MenuItem mnuResetForce;
  MenuItem mnuResetBarriers;
  MenuItem mnuSel31;
  MenuItem mnuSetLinkK;
  MenuItem mnuDoubleK;
  MenuItem mnuHalfK;
  MenuItem mnuSel46;
  MenuItem mnuSetLinkF;
  MenuItem mnuDoubleF;
  MenuItem mnuHalveF;
  MenuItem mnuSel03;
  MenuItem mnuDefaultK;
  MenuItem mnuDefaultForce;
  MenuItem mnuAllowZero;
  MenuItem mnuStructures;
  MenuItem mnuDuplicateNode;
  MenuItem mnuDuplicateObject;
  MenuItem mnuCreateNodeAtMidpoint;
  MenuItem mnuSep81;
  MenuItem mnuCreateNodeRing;
  MenuItem mnuCreateConnectedNodeRing;
  MenuItem mnuSel91;
  MenuItem mnuCreateConnectedNodeRingWithSpokes;
  MenuItem mnuCreateConnectedNodeRingWithSpokesNo;
  MenuItem mnuSel95;
  MenuItem mnuCreateConnectedNodeRingWithLongSpokes;
  MenuItem mnuSprites;
  MenuItem mnuAllowSprites;
  MenuItem mnuRandomNodes;
  MenuItem mnuShooter;
  MenuItem mnuFire;
  MenuItem mnuCannonBallFocus;
  MenuItem mnuShooterVelocity;
  MenuItem mnuShooterDirection;
  MenuItem mnuFireWorksx;
  MenuItem mnuDisplayFireWorks;
  MenuItem mnuPersistentFireworks;
  MenuItem mnuBarriers;
  MenuItem mnuIgnoreBarriers;
  MenuItem mnuWalls;
  MenuItem mnuCeiling;
  MenuItem mnuCreateRoad;
  MenuItem mnuSettings;
  MenuItem mnuAutoResume;
  MenuItem mnuApplyChanges;
  MenuItem mnuUseDirectional;
  MenuItem mnuReverseModel;
  MenuItem mnuSep57;
  MenuItem mnuAutoWindowSize;
  MenuItem mnuDisplayTitle;
  MenuItem mnuSetTitle;
  MenuItem mnuSel02;
  MenuItem mnuAllowGrid;
  MenuItem mnuGridSize;
  MenuItem mnnSep45;
  MenuItem mnuLineColor;
  MenuItem mnuBackgroundColor;
  MenuItem mnuNodeColor;
  MenuItem mnuUseRandom;
  MenuItem mnuRandom;
  MenuItem mnuView;
  MenuItem mnuDisplayBrowser;
  MenuItem mnuDisplayAngleManager;
  MenuItem mnuDisplayPath;
  MenuItem mnuHelp;
  MenuItem mnuEmail;
  MenuItem mnuForums;
  MenuItem mnuOnlineHelp;
  MenuItem mnuOnlineUpdate;
  MenuItem mnuAbout;

  MenuBar();

  // A top menu and its entries, in menu order.
  struct Menu {
    // A pointer to member names a field without tying it to an object. For a bar b and a menu m,
    // b.*m.top is the top item and b.*m.entries[0] is its first entry.
    MenuItem MenuBar::*top;
    std::vector<MenuItem MenuBar::*> entries;
  };
  // Static, because the layout is the same for all bars; a caller needs a MenuBar only to reach
  // the items.
  static const std::vector<Menu>& Tree();
  // The item of that name, or nullptr.
  MenuItem* Find(const std::string& name);
};

}  // namespace kelvane
