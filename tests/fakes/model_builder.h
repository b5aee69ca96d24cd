#pragma once
// Small helpers to set up models in tests.
#include <cstdint>

#include "app/kelvane.h"
#include "app/new_items.h"

namespace kelvane::testing {

// Appends a used node and returns its slot.
inline int32_t AddNode(Kelvane& app, int32_t x, int32_t y) {
  app.model.Nodes.push_back(NewNode(app, x, y));
  return UBound(app.model.Nodes);
}

// Appends a used link and returns its slot.
inline int32_t AddLink(Kelvane& app, int32_t n1, int32_t n2, float rest = 0, float k = 5) {
  LinkRecord l;
  l.Used = true;
  l.N1 = n1;
  l.N2 = n2;
  l.RestLength = rest;
  l.k = k;
  l.Force = 0.2f;
  app.model.Links.push_back(l);
  return UBound(app.model.Links);
}

// A world without gravity, friction or bounce effects, and no boundaries.
inline void QuietWorld(Kelvane& app) {
  app.world.Gravity = 0;
  app.world.Viscosity = 0;
  app.world.LeftWind = 0;
  app.world.TimeInterval = 20;
  app.ui.picS.Width = 100000;
  app.ui.picS.Height = 100000;
  app.ui.menu.mnuWalls.Checked = false;
  app.ui.menu.mnuCeiling.Checked = false;
  app.ui.menu.mnuIgnoreBarriers.Checked = true;
}

}  // namespace kelvane::testing
