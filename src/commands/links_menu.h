#pragma once
// The bulk edits of the Links menu: click handlers of their menu items.
namespace kelvane {

struct Kelvane;

void mnuRemoveLinks_Click(Kelvane& app);
void mnuResetAllLinks_Click(Kelvane& app);
void mnuClearAnimators_Click(Kelvane& app);
void mnuResetK_Click(Kelvane& app);
void mnuResetAngle_Click(Kelvane& app);
void mnuResetForce_Click(Kelvane& app);
void mnuResetBarriers_Click(Kelvane& app);
void mnuSetLinkK_Click(Kelvane& app);
void mnuDoubleK_Click(Kelvane& app);
void mnuHalfK_Click(Kelvane& app);
void mnuSetLinkF_Click(Kelvane& app);
void mnuDoubleF_Click(Kelvane& app);
void mnuHalveF_Click(Kelvane& app);

// Doubling in single precision; a result beyond the float range keeps the
// largest finite value of its sign.
float Doubled(float v);

}  // namespace kelvane
