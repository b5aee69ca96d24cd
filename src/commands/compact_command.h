#pragma once
// "&Compact Model": compacts the tables, redraws and reports the old and new
// table sizes in status panel 5.
namespace kelvane {

struct Kelvane;

void mnuCompact_Click(Kelvane& app);

}  // namespace kelvane
