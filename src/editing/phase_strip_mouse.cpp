#include "editing/phase_strip_mouse.h"

#include <cmath>

#include "app/kelvane.h"
#include "editing/hit_tests.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

// The strip's selected link, or null when iPhaseLink names no link slot
// (none, or stale after a clear or a compaction).
std::optional<LinkRef> PhaseLink(Kelvane& app) {
  const int32_t i = app.sel.iPhaseLink;
  if (i != -1 && InTable(app.model.Links, i)) return app.model.Links[i];
  return std::nullopt;
}

void RedrawBoth(Kelvane& app) {
  app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
}

}  // namespace

std::optional<float> SnapToPhaseGrid(float P, float W, float step, bool snapDown) {
  const float X0 = sng(0.1 * W);
  const float StepWidth = sng(static_cast<double>(step) / 360 * 0.8 * W);
  const int64_t d = ToLong(static_cast<double>(P) - X0);
  const int64_t s = ToLong(StepWidth);
  // A strip of under 10 twips has no whole twip per step.
  if (s <= 0) return std::nullopt;
  const int64_t q = d / s;
  const int64_t m = d % s;
  double angle;
  if (snapDown)
    angle = sng(StepWidth / 2.0) > m ? step * static_cast<double>(q) : step * static_cast<double>(q + 1);
  else
    angle = (static_cast<double>(P) - X0) / (0.8 * W) * 360;
  float result = sng(angle);
  if (std::isnan(result)) return std::nullopt;
  if (result < 0) result = 0;
  if (result > 360) result = 360;
  return result;
}

std::optional<float> SnapToPhaseGrid(const Kelvane& app, float P) {
  return SnapToPhaseGrid(P, app.ui.picPhase.Width, app.run.PhaseGridStep, app.ui.Toolbar1.Down("snap"));
}

void picPhase_MouseDown(Kelvane& app, int Button, int /*Shift*/, float X, float Y) {
  Selection& sel = app.sel;
  if (Button == kLeft) {
    int32_t p;
    if (OverPhase(app, X, Y, p)) {
      app.run.DraggingPhase = true;
      sel.iPhaseLink = p;
      sel.iSelLink = p;
    } else {
      app.run.DraggingPhase = false;
      sel.iPhaseLink = sel.iSelLink;
    }
  } else if (Button == kRight) {
    app.run.DraggingPhase = false;
    sel.iOverPhase = -1;
    sel.iPhaseLink = -1;
    sel.iSelLink = -1;
  }
  // The settings toolbar keeps showing what it showed: no read-out here.
  RedrawBoth(app);
}

void picPhase_MouseMove(Kelvane& app, int /*Button*/, int /*Shift*/, float X, float Y) {
  const std::optional<LinkRef> dragged = app.run.DraggingPhase ? PhaseLink(app) : std::nullopt;
  if (dragged) {
    // A strip too narrow for the scale leaves the angle as it was.
    if (const std::optional<float> angle = SnapToPhaseGrid(app, X)) dragged->Angle = *angle;
  } else if (int32_t p; OverPhase(app, X, Y, p)) {
    app.sel.iOverPhase = p;
    app.ui.StatusBar1.Panel(5) = "Link: " + IntText(p);
  } else {
    app.sel.iOverPhase = -1;
    app.ui.StatusBar1.Panel(5).clear();
  }
  RedrawBoth(app);
}

void picPhase_MouseUp(Kelvane& app, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  app.run.DraggingPhase = false;
}

void picPhase_DblClick(Kelvane& app) {
  const std::optional<LinkRef> link = PhaseLink(app);
  if (!link) return;
  link->Animator = false;
  app.sel.iPhaseLink = -1;
  app.run.DraggingPhase = false;
  RedrawBoth(app);
  app.ui.StatusBar1.Panel(5).clear();
}

void picPhase_DoubleClickPress(Kelvane& app, int Button, int Shift, float X, float Y) {
  if (Button == kLeft)
    picPhase_DblClick(app);
  else
    picPhase_MouseDown(app, Button, Shift, X, Y);
}

}  // namespace kelvane
