#pragma once
// The twenty option check marks of the menus. Each click handler flips its
// mark first, then does what the option needs at once (most need nothing:
// the code that depends on an option reads the mark when it needs it).
namespace kelvane {

struct Kelvane;

void mnuAllowZero_Click(Kelvane& app);
void mnuAllowSprites_Click(Kelvane& app);
void mnuCannonBallFocus_Click(Kelvane& app);
void mnuDisplayFireWorks_Click(Kelvane& app);
void mnuPersistentFireworks_Click(Kelvane& app);
void mnuIgnoreBarriers_Click(Kelvane& app);
void mnuWalls_Click(Kelvane& app);
void mnuCeiling_Click(Kelvane& app);
void mnuAutoResume_Click(Kelvane& app);
void mnuApplyChanges_Click(Kelvane& app);
void mnuUseDirectional_Click(Kelvane& app);
void mnuReverseModel_Click(Kelvane& app);
void mnuAutoWindowSize_Click(Kelvane& app);
void mnuDisplayTitle_Click(Kelvane& app);
void mnuAllowGrid_Click(Kelvane& app);
void mnuUseRandom_Click(Kelvane& app);
void mnuRandom_Click(Kelvane& app);
void mnuDisplayBrowser_Click(Kelvane& app);
void mnuDisplayAngleManager_Click(Kelvane& app);
// "&Node Path" flips its mark and shows or hides the node-path window.
void mnuDisplayPath_Click(Kelvane& app);

}  // namespace kelvane
