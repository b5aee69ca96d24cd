#pragma once
// What the window's options give the items a command creates or places: the
// colour of new nodes ("random node colours") and grid snapping (the "snap"
// button and the grid step).
#include <cstdint>

#include "model/tables.h"

namespace kelvane {

struct Kelvane;

NodeColouring NewNodeColouring(const Kelvane& app);

// The record a creator gives every new node, coloured as the options say.
NodeRecord NewNode(const Kelvane& app, int32_t x, int32_t y);

// Rounds a coordinate to the grid while the "snap" button is down.
float SnapToGrid(const Kelvane& app, float P);

}  // namespace kelvane
