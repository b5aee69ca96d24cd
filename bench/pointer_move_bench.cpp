// A pointer move over the 10k-node lattice: picS_MouseMove (a node hit test,
// a link hit test and the redraw) against the redraw alone at the same
// pointer position, both measured in this run. The pointer is over empty
// space beside the model, so both hit tests scan their whole tables: the
// worst case. The target holds for the redraw the user sees, into the Qt
// canvas; the same pair with a canvas that draws nothing shows what the hit
// tests cost next to the redraw's own bookkeeping.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "app/kelvane.h"
#include "display/scene.h"
#include "editing/drawing_area_mouse.h"
#include "lattice.h"
#include "qt/qt_canvas.h"
#include "ratio_report.h"

namespace kelvane::bench {
namespace {

constexpr int kWidthPx = 1280, kHeightPx = 720;
constexpr float kTwips = 15;
constexpr float kX = 12500, kY = 10950;  // right of the lattice (x 1000 to 10900)

struct Scene {
  Kelvane app;
  std::unique_ptr<qt::QtCanvas> canvas;

  explicit Scene(bool draw) {
    BuildLattice(app, 100);
    app.ui.picS.Width = kWidthPx * kTwips;
    app.ui.picS.Height = kHeightPx * kTwips;
    if (draw) {
      canvas = std::make_unique<qt::QtCanvas>(QSize(kWidthPx, kHeightPx));
      app.ui.picS.canvas = canvas.get();
    }
  }
  // Ends the drawing, so that the painting is counted.
  void Finish() {
    if (canvas) benchmark::DoNotOptimize(canvas->Image().constBits());
  }
};

void Redraw(benchmark::State& state) {
  Scene s(state.range(0) != 0);
  for (auto _ : state) {
    DisplayScene(s.app, kX, kY);
    s.Finish();
  }
}

void PointerMove(benchmark::State& state) {
  Scene s(state.range(0) != 0);
  for (auto _ : state) {
    picS_MouseMove(s.app, 0, 0, kX, kY);
    s.Finish();
  }
}

BENCHMARK(Redraw)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerMove)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"pointer move / redraw, Qt canvas 1280x720", {"PointerMove/1"}, {"Redraw/1"}, 1.2},
          {"pointer move / redraw, canvas drawing nothing", {"PointerMove/0"}, {"Redraw/0"}, 0},
      });
}
