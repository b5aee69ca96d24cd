#pragma once
#include <cstdint>
#include <optional>

#include "model/tables.h"

namespace kelvane {

struct Kelvane;

// Clears the drawing area and draws the whole model again. X and Y are the
// pointer position in twips while a mouse button or the pointer acts on the
// drawing area, -1 otherwise; they only place the rubber-band link. Also
// records and locks shooters' trigger nodes, shows the last shooter's barrel
// angle in status panel 1, enables the settings toolbar's node and link
// buttons by the selection and shows the time in status panel 4.
void DisplayScene(Kelvane& app, float X, float Y);

// The node of slot i, or none when i names no slot (a stale index).
std::optional<ConstNodeRef> NodeAt(const Model& m, int64_t i);

}  // namespace kelvane
