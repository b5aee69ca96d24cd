#pragma once
// "&Fire Shooter" and the toolbar's "fire": fires the selected shooter, or
// the last one, while the animation runs, and redraws after a shot.
namespace kelvane {

struct Kelvane;

void mnuFire_Click(Kelvane& app);

}  // namespace kelvane
