/*
 * Passes scene and phase drawing on to ScreenRedraw() and sends path points to the node-path
 * window's surface, which a click or closing the window clears.
 */
#include "shell/path_window.h"

#include "app/kelvane.h"
#include "app/redraw.h"

namespace kelvane {

namespace {

class PathPlottingRedraw : public Redraw {
 public:
  void DisplayScene(Kelvane& app, float X, float Y) override { ScreenRedraw().DisplayScene(app, X, Y); }
  void DrawPhaseManager(Kelvane& app, float phase) override { ScreenRedraw().DrawPhaseManager(app, phase); }
  void PathPoint(Kelvane& app, float x, float y, int32_t color) override { app.ui.frmPath.surface.PSet(x, y, color); }
  void ClearPath(Kelvane& app) override { app.ui.frmPath.surface.Cls(); }
};

}  // namespace

void frmPath_Form_Click(Kelvane& app) { app.ui.frmPath.surface.Cls(); }

void frmPath_Form_Unload(Kelvane& app) {
  PathWindow& path = app.ui.frmPath;
  app.ui.menu.mnuDisplayPath.Checked = false;
  path.Loaded = false;
  path.window.Visible = false;
  path.surface.Cls();
}

// The one instance is built on the first call and lives until the program ends, so callers must
// not delete it.
Redraw& WindowRedraw() {
  static PathPlottingRedraw redraw;
  return redraw;
}

}  // namespace kelvane
