#include "model/tables.h"

#include "app/kelvane.h"
#include "model/geometry.h"
#include "model/selection.h"
#include "numbers/number_text.h"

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

NodeRecord NewNode(const Kelvane& app, int32_t x, int32_t y) {
  NodeRecord n;
  n.Used = true;
  n.X = x;
  n.Y = y;
  n.Mass = 1.0f;
  n.Res1 = -1;
  n.Sprite = "<none>";
  n.color = app.ui.menu.mnuUseRandom.Checked ? GetRandomColor(*app.platform.random) : app.world.NodeColor;
  return n;
}

void ClearAnimation(Kelvane& app) {
  app.model.Nodes.assign(1, NodeRecord{});
  app.model.Links.assign(1, LinkRecord{});
  NoSelections(app.sel);
  app.ui.StatusBar1.Panel(1) = "Nodes: 0";
  app.ui.StatusBar1.Panel(2) = "Links: 0";
  app.ui.StatusBar1.Panel(3) = "Cycles: 0";
  app.ui.picS.Cls();
  app.redraw->ClearPath(app);
  app.DisplayScene(-1, -1);
}

void SaveState(Model& m) {
  // Slot 0 of the snapshot stays a zero record.
  m.SavedNodes.assign(m.Nodes.size(), NodeRecord{});
  m.SavedLinks.assign(m.Links.size(), LinkRecord{});
  m.SavedNodes.CopySlots(m.Nodes, 1, m.Nodes.size());
  m.SavedLinks.CopySlots(m.Links, 1, m.Links.size());
}

void RestoreState(Kelvane& app) {
  Model& m = app.model;
  m.Nodes.assign(m.SavedNodes.size(), NodeRecord{});
  m.Links.assign(m.SavedLinks.size(), LinkRecord{});
  NoSelections(app.sel);
  m.Nodes.CopySlots(m.SavedNodes, 1, m.SavedNodes.size());
  m.Links.CopySlots(m.SavedLinks, 1, m.SavedLinks.size());
}

}  // namespace kelvane
