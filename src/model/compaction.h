#pragma once
// "&Compact Model": packs the used nodes and links to the front of their
// tables, keeping their order, and renumbers every index into them (link
// ends, shooter triggers, the selection and hover indexes, the last
// shooter), so that each still names the record it named before. The start
// snapshot is left as it is; "Reset To Last Start" then drops the indexes
// that outlive it.
namespace kelvane {

struct Kelvane;

void mnuCompact_Click(Kelvane& app);

}  // namespace kelvane
