#pragma once
// The fixed colours of the scene and the phase angle manager, 24-bit with
// red in the low byte.
#include <cstdint>

namespace kelvane::colors {

inline constexpr int32_t Black = 0x000000;
inline constexpr int32_t White = 0xFFFFFF;
inline constexpr int32_t Red = 0x0000FF;
inline constexpr int32_t Green = 0x00FF00;
inline constexpr int32_t Blue = 0xFF0000;
inline constexpr int32_t Yellow = 0x00FFFF;
inline constexpr int32_t LightGrey = 0xDCDCDC;  // red, green and blue 220: the grid dots

}  // namespace kelvane::colors
