#pragma once
// Steps the structure builders share: checking what is selected, making
// room in the tables before anything is added, refusing with a message, and
// the closing selection and redraw.
#include <cstdint>
#include <string>

namespace kelvane {

struct Kelvane;
struct Model;
struct LinkRecord;

// The refusal when a builder's records would not fit.
inline constexpr const char* kBeyondPositions = "This structure would reach beyond the range of positions!";
inline constexpr const char* kNoRoom = "There is no room in memory for this structure!";

// True when node i (link i) is a used slot of its table. A stale index (after
// a delete, a compaction or opening a smaller project) is not.
bool UsedNodeSelected(const Model& m, int64_t i);
bool UsedLinkSelected(const Model& m, int64_t i);

// True when v, taken to the nearest integer (ties to even), fits 32 bits.
bool FitsLong(double v);

// Reserves room for `nodes` more node slots and `links` more link slots.
// False, with the tables unchanged, when an upper bound would pass the 32-bit
// range or the memory cannot be had.
bool MakeRoom(Model& m, int64_t nodes, int64_t links);

// A new used link from n1 to n2 with the given spring values, its rest and
// current length the distance of its ends.
LinkRecord NewLink(const Model& m, int32_t n1, int32_t n2, float k, float force);

// Beeps and writes `message` to status panel 5.
void RefuseBuild(Kelvane& app, const std::string& message);

// Selects and hovers node i, selects no link, redraws, and writes `message`
// to status panel 5.
void SelectBuilt(Kelvane& app, int32_t i, const std::string& message);

}  // namespace kelvane
