#pragma once
// The menu commands that ask for one value, the colour commands, and the
// commands that reset or show values without asking.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane {

struct Kelvane;

void mnuSetRadius_Click(Kelvane& app);
void mnuDefaultK_Click(Kelvane& app);
void mnuDefaultForce_Click(Kelvane& app);
void mnuGridSize_Click(Kelvane& app);
void mnuShooterVelocity_Click(Kelvane& app);
void mnuShooterDirection_Click(Kelvane& app);
void mnuSetTitle_Click(Kelvane& app);
void mnuLineColor_Click(Kelvane& app);
void mnuNodeColor_Click(Kelvane& app);
void mnuBackgroundColor_Click(Kelvane& app);
void mnuResetGlobal_Click(Kelvane& app);
void mnuSetZero_Click(Kelvane& app);
void mnuShowModel_Click(Kelvane& app);

// The colour dialog: the chosen colour, or -1 when it was cancelled.
int32_t SelectColor(Kelvane& app);

// The grid size typed: a whole number in -32768..32767, read by the locale's
// rules (its decimal separator, the other of "." and "," grouping digits,
// halves to even). None for an answer that is empty, not a number, or out
// of that range.
std::optional<int32_t> GridSizeAnswer(std::string_view answer, char decimalSeparator);

}  // namespace kelvane
