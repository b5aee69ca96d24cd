#pragma once
namespace kelvane {

struct Kelvane;

// Fires the selected (or last) shooter.
void mnuFire_Click(Kelvane& app);

}  // namespace kelvane
