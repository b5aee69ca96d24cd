/*
 * Keeps the node and link tables and their snapshot in step. SaveState copies both tables into the
 * snapshot held in the same Model, and RestoreState copies them back; without an earlier save it
 * leaves only slot 0. PackedSinceSave links the two: a save lowers it, and a restore reads it to
 * decide whether indexes held outside the tables still fit.
 */
#include "model/tables.h"

#include <algorithm>

#include "model/geometry.h"
#include "model/selection.h"

namespace kelvane {

int32_t UsedNodes(const Model& m) {
  int32_t n = 0;
  for (size_t i = 1; i < m.Nodes.size(); ++i) n += m.Nodes[i].Used;
  return n;
}

int32_t UsedLinks(const Model& m) {
  int32_t n = 0;
  for (size_t i = 1; i < m.Links.size(); ++i) n += m.Links[i].Used;
  return n;
}

NodeRecord NewNode(const NodeColouring& colouring, int32_t x, int32_t y) {
  NodeRecord n;
  n.Used = true;
  n.X = x;
  n.Y = y;
  n.Mass = 1.0f;
  n.Res1 = -1;
  n.Sprite = "<none>";
  n.color = colouring.random ? GetRandomColor(*colouring.random) : colouring.color;
  return n;
}

// The snapshot tables are left alone, so RestoreState can still bring the saved model back.
void ClearModel(Model& m, Selection& sel) {
  m.Nodes.assign(1, NodeRecord{});
  m.Links.assign(1, LinkRecord{});
  NoSelections(sel);
}

void SaveState(Model& m) {
  // Slot 0 of the snapshot stays a zero record.
  m.SavedNodes.assign(m.Nodes.size(), NodeRecord{});
  m.SavedLinks.assign(m.Links.size(), LinkRecord{});
  m.SavedNodes.CopySlots(m.Nodes, 1, m.Nodes.size());
  m.SavedLinks.CopySlots(m.Links, 1, m.Links.size());
  m.PackedSinceSave = false;
}

void RestoreState(Model& m, Selection& sel, RunState& run) {
  m.Nodes.assign(m.SavedNodes.size(), NodeRecord{});
  m.Links.assign(m.SavedLinks.size(), LinkRecord{});
  NoSelections(sel);
  m.Nodes.CopySlots(m.SavedNodes, 1, m.SavedNodes.size());
  m.Links.CopySlots(m.SavedLinks, 1, m.SavedLinks.size());
  // The selection is cleared above; the indexes that outlive it would name
  // other records of the snapshot's numbering.
  if (m.PackedSinceSave) {
    // Slot 0 is never a node, so 0 names none here, as -1 does below.
    run.LastShooter = 0;
    sel.iPhaseLink = -1;
    sel.iOverPhase = -1;
    m.PackedSinceSave = false;
  }
}

}  // namespace kelvane
