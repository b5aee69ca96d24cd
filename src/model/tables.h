#pragma once
// The node and link tables and their start snapshot. Slot 0 of every table
// always exists and is never a node or link; loops over the model run from 1
// to the upper bound.
#include <vector>

#include "model/link_table.h"
#include "model/node_table.h"
#include "model/records.h"
#include "model/world.h"

namespace kelvane {

class RandomSource;

struct Model {
  NodeTable Nodes{1};
  LinkTable Links{1};
  NodeTable SavedNodes{1};
  LinkTable SavedLinks{1};
  // Compaction moved records since the snapshot was taken: indexes held
  // outside the tables follow the packed tables, not the snapshot's.
  bool PackedSinceSave = false;
};

// Upper bound of a table: its highest slot index.
template <typename T>
inline int32_t UBound(const std::vector<T>& table) {
  return static_cast<int32_t>(table.size()) - 1;
}

// True when i names an existing slot of the table.
template <typename T>
inline bool InTable(const std::vector<T>& table, int64_t i) {
  return i >= 0 && i < static_cast<int64_t>(table.size());
}

int32_t UsedNodes(const Model& m);
int32_t UsedLinks(const Model& m);

// The colour of new nodes: a fresh random colour from `random` while the
// random node colours option is on (random set), otherwise `color`.
struct NodeColouring {
  RandomSource* random = nullptr;
  int32_t color = 0;
};

// The record a creator gives every new node (the position is the caller's).
NodeRecord NewNode(const NodeColouring& colouring, int32_t x, int32_t y);

// Empties both tables and clears the selection.
void ClearModel(Model& m, Selection& sel);
void SaveState(Model& m);
void RestoreState(Model& m, Selection& sel, RunState& run);

}  // namespace kelvane
