#pragma once
#include <array>
#include <cstdint>

namespace kelvane {

struct Kelvane;

// How many markers one drawing has placed at each whole degree 0 to 360, so
// that markers at the same degree are stacked instead of covering each other.
using PhaseSlots = std::array<int32_t, 361>;

// Redraws the phase angle manager: the 0 to 360 degree scale, a numbered
// marker per used animator link at its Angle (storing the marker's centre in
// the link's Res1 and Res4, where the hit test and the phase editing find
// it), the selected and hovered markers, and the sine curve shifted by
// `phase` (radians).
void DrawPhaseManager(Kelvane& app, float phase);

}  // namespace kelvane
