#pragma once
// The bulk edits of the Nodes menu, and the random sprites of the Sprites
// menu: click handlers of their menu items.
namespace kelvane {

struct Kelvane;

void mnuRemoveNodes_Click(Kelvane& app);
void mnuRemoveFreeNodes_Click(Kelvane& app);
void mnuResetAllNodes_Click(Kelvane& app);
void mnuResetSprites_Click(Kelvane& app);
void mnuUnlockAll_Click(Kelvane& app);
void mnuResetMass_Click(Kelvane& app);
void mnuResetGravity_Click(Kelvane& app);
void mnuResetRotationalForces_Click(Kelvane& app);
void mnuResetInitial_Click(Kelvane& app);
void mnuResetVelocity_Click(Kelvane& app);
void mnuLockAll_Click(Kelvane& app);
void mnuRandomNodes_Click(Kelvane& app);

}  // namespace kelvane
