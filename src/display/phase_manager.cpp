#include "display/phase_manager.h"

#include <algorithm>
#include <cmath>

#include "app/kelvane.h"
#include "display/colors.h"
#include "display/printed_number.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr float kMarkerRadius = 60;

// The selected or hovered marker: a plain disc over the numbered one, at the
// position its link's last drawing stored.
void MarkMarker(Kelvane& app, int32_t index, int32_t fill) {
  if (index == -1 || !InTable(app.model.Links, index)) return;
  ConstLinkRef l = app.model.Links[index];
  Picture& pic = app.ui.picPhase;
  pic.FillColor = fill;
  pic.Circle(static_cast<float>(l.Res1), static_cast<float>(l.Res4), kMarkerRadius, colors::Black);
}

}  // namespace

void DrawPhaseManager(Kelvane& app, float phase) {
  Picture& pic = app.ui.picPhase;
  PhaseSlots& slots = app.PhaseSlotCount;
  pic.Cls();
  slots.fill(0);
  const float W = pic.Width, H = pic.Height;
  const float u = sng(W * 0.1);

  // The scale: thick lines at 0 and 360 degrees, labelled thin lines between.
  pic.DrawWidth = 4;
  pic.Line(u, 0, u, H, pic.ForeColor);
  pic.DrawWidth = 1;
  for (int k = 2; k <= 8; ++k) {
    const std::string label = TwoDigitText((k - 1) * 45);
    pic.CurrentX = sng(k * static_cast<double>(u) - pic.TextWidth(label) / 2);
    pic.CurrentY = 0;
    pic.Print(label);
    pic.Line(sng(k * static_cast<double>(u)), 200, sng(k * static_cast<double>(u)), H, pic.ForeColor);
  }
  pic.DrawWidth = 4;
  pic.Line(sng(9.0 * u), 0, sng(9.0 * u), H, pic.ForeColor);
  pic.DrawWidth = 1;

  // The markers, stacked per whole degree. An angle that rounds outside 0 to
  // 360 is stacked with the nearest end but keeps its own x.
  auto& links = app.model.Links;
  for (int32_t i = 0; i <= UBound(links); ++i) {
    LinkRef l = links[i];
    if (!l.Used || !l.Animator) continue;
    l.Res1 = ToLong(u + l.Angle * 0.8 * W / 360);
    const int32_t d = std::clamp(ToLong(l.Angle), 0, 360);
    l.Res4 = Clamp32(300 + 200 * static_cast<int64_t>(slots[d]));
    pic.FillColor = app.world.NodeColor;
    pic.Circle(static_cast<float>(l.Res1), static_cast<float>(l.Res4), kMarkerRadius, colors::Black);
    pic.CurrentX = static_cast<float>(l.Res1);
    pic.CurrentY = static_cast<float>(l.Res4);
    pic.Print(PrintedNumber(IntText(i)));
    ++slots[d];
  }

  MarkMarker(app, app.sel.iPhaseLink, colors::Blue);
  MarkMarker(app, app.sel.iOverPhase, colors::White);

  // The sine curve as 361 single points, plotted from right to left.
  const float c1 = sng(6.28 / 360), c2 = sng(0.8 * W / 360), A = sng((H - 60.0) / 2);
  for (int k = 0; k <= 360; ++k)
    pic.PSet(sng(c2 * static_cast<double>(360 - k) + u), sng((1 - std::sin(c1 * static_cast<double>(k) + phase)) * A),
             colors::Red);
}

}  // namespace kelvane
