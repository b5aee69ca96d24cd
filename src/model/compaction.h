#pragma once
// Compaction: packs the used nodes and links to the front of their tables,
// keeping their order, and renumbers every index into them (link ends,
// shooter triggers, the selection and hover indexes, the last shooter), so
// that each still names the record it named before. The start snapshot is
// left as it is; "Reset To Last Start" then drops the indexes that outlive
// it.
#include <cstdint>
#include <functional>

#include "model/tables.h"
#include "model/world.h"

namespace kelvane {

// The upper bounds of the tables before compaction.
struct CompactionReport {
  int32_t oldNodes = 0;
  int32_t oldLinks = 0;
};

// `countError` hears "Compact node error" or "Compact link error" when a
// packed count differs from the table's count of used slots; compaction
// goes on with the tables as packed.
CompactionReport CompactModel(Model& m, Selection& sel, RunState& run,
                              const std::function<void(const char* message)>& countError);

}  // namespace kelvane
