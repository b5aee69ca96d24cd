#pragma once
// The main window's size limits: never smaller than 14400 x 5000 twips, and
// maximised to the whole screen at its top-left corner.
#include <cstdint>

#include "platform/screen.h"

namespace kelvane {

struct Kelvane;

// The minimum/maximum size record of the windowing system, in pixels.
struct MinMaxInfo {
  int32_t reservedX = 0, reservedY = 0;
  int32_t maxSizeX = 0, maxSizeY = 0;
  int32_t maxPositionX = 0, maxPositionY = 0;
  int32_t minTrackX = 0, minTrackY = 0;
  int32_t maxTrackX = 0, maxTrackY = 0;

  bool operator==(const MinMaxInfo&) const = default;
};

// The answer to the size query: the reserved pair stays as received, the
// rest follows from the screen.
MinMaxInfo AnswerMinMaxInfo(const ScreenMetrics& screen, MinMaxInfo received);

// Start-up's and shut-down's hook: from installation to removal, every size
// the main window is given from code lies between the minimum and the
// maximum tracking size (as twips), the minimum prevailing, so that no
// value read from a file or the store makes it larger than the screen.
void InstallSizeLimits(Kelvane& app);
void RemoveSizeLimits(Kelvane& app);

}  // namespace kelvane
