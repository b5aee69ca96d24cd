/*
 * Lays a chain of linked nodes at random heights across the drawing area, then has it converted to
 * a barrier and redraws.
 */
#include "editing/road_barrier.h"

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/barrier.h"
#include "editing/builder_steps.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int32_t kRoadNodes = 11;
constexpr int32_t kRoadLinkSlots = 11;  // ten links and an empty slot

}  // namespace

void mnuCreateRoad_Click(Kelvane& app) {
  Model& m = app.model;
  if (!MakeRoom(m, kRoadNodes, kRoadLinkSlots)) {
    RefuseBuild(app, kNoRoom);
    return;
  }
  const int32_t N0 = UBound(m.Nodes);
  for (int32_t k = 0; k < kRoadNodes; ++k) {
    const double W = app.ui.picS.Width;
    // k runs from 0 to 10, so the first node sits on the left edge and the last at the full width.
    const int32_t x = ToLong(W * k / 10);
    const double H = app.ui.picS.Height;
    const double u = app.platform.random->Rnd();  // drawn before the node's colour
    // With H = 1000, a draw of 0.5 gives y = 850.
    const int32_t y = ToLong(H - u * H * 0.3);
    m.Nodes.push_back(NewNode(app, x, y));
  }
  const float k = app.world.DefaultLinkK, f = app.world.DefaultLinkForce;
  for (int32_t j = 1; j < kRoadLinkSlots; ++j) m.Links.push_back(NewLink(m, N0 + j, N0 + j + 1, k, f));
  m.Links.emplace_back();
  // Selects the last road node before the conversion, which is handed only app.
  app.sel.iSel = N0 + kRoadNodes;
  ConvertObjectToBarrier(app);
  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
  app.ui.StatusBar1.Panel(5) = "Road Barrier Created";
}

}  // namespace kelvane
