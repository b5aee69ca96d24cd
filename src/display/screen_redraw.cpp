// The program's redraw: the model's requests go to the display procedures.
// The node-path window belongs to the shell, so its points go nowhere here.
#include "app/kelvane.h"
#include "app/redraw.h"
#include "display/phase_manager.h"
#include "display/scene.h"

namespace kelvane {

namespace {

class DisplayRedraw : public Redraw {
 public:
  void DisplayScene(Kelvane& app, float X, float Y) override { kelvane::DisplayScene(app, X, Y); }
  void DrawPhaseManager(Kelvane& app, float phase) override { kelvane::DrawPhaseManager(app, phase); }
};

}  // namespace

Redraw& ScreenRedraw() {
  static DisplayRedraw redraw;
  return redraw;
}

}  // namespace kelvane
