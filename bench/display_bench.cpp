// The scene redraw into the Qt canvas against a baseline that draws the
// same lines, discs and squares straight onto an image of the same size
// with QPainter, measured in the same run. Also the redraw with the "data"
// overlay down against the plain redraw, and the "data" and "numbers"
// overlays by themselves at 10k and 100k nodes, whose cost should grow with
// the model and no faster.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/kelvane.h"
#include "display/overlays.h"
#include "display/scene.h"
#include "lattice.h"
#include "qt/qt_canvas.h"
#include "ratio_report.h"

namespace {

using kelvane::Kelvane;

constexpr int kWidthPx = 1280, kHeightPx = 720;
constexpr double kTwips = 15;

struct Scene {
  Kelvane app;
  kelvane::qt::QtCanvas canvas{QSize(kWidthPx, kHeightPx)};

  explicit Scene(int n, bool data = false) {
    kelvane::bench::BuildLattice(app, n);
    app.ui.picS.canvas = &canvas;
    app.ui.picS.Width = kWidthPx * kTwips;
    app.ui.picS.Height = kHeightPx * kTwips;
    app.ui.Toolbar1.SetValue("line", 1);
    app.ui.Toolbar1.SetValue("ball", 1);
    app.ui.Toolbar1.SetValue("data", data);
  }
  int64_t Elements() const { return kelvane::UsedNodes(app.model) + kelvane::UsedLinks(app.model); }
};

// Nodes and links of the n x n lattice.
int64_t LatticeElements(int64_t n) { return n * n + 2 * n * (n - 1) + 2 * (n - 1) * (n - 1); }

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }
QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// What the redraw draws for "line" and "ball", painted directly.
void DrawDirect(QImage& image, const Kelvane& app) {
  const auto& m = app.model;
  const int r = Px(app.world.NodeRadius);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(image.rect(), Rgb(app.ui.picS.BackColor));
  p.setPen(QPen(Rgb(app.world.LinkColor), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  for (size_t i = 1; i < m.Links.size(); ++i) {
    const auto l = m.Links[i];
    if (!l.Used) continue;
    const auto &a = m.Nodes[l.N1], &b = m.Nodes[l.N2];
    p.drawLine(Px(a.X), Px(a.Y), Px(b.X), Px(b.Y));
  }
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  int32_t brush = -1;
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    const auto n = m.Nodes[i];
    if (!n.Used) continue;
    if (n.color != brush) p.setBrush(Rgb(brush = n.color));
    if (n.Locked)
      p.drawRect(Px(n.X) - r, Px(n.Y) - r, 2 * r, 2 * r);
    else
      p.drawEllipse(QPoint(Px(n.X), Px(n.Y)), r, r);
  }
}

void BM_Baseline(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
  for (auto _ : state) {
    DrawDirect(image, s.app);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["elements"] = static_cast<double>(s.Elements());
}

void BM_DisplayScene(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    kelvane::DisplayScene(s.app, -1, -1);
    benchmark::DoNotOptimize(s.canvas.Image().constBits());
  }
  state.counters["elements"] = static_cast<double>(s.Elements());
}

void BM_DisplaySceneData(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)), true);
  kelvane::DisplayScene(s.app, -1, -1);  // measured as a redraw that follows another
  for (auto _ : state) {
    kelvane::DisplayScene(s.app, -1, -1);
    benchmark::DoNotOptimize(s.canvas.Image().constBits());
  }
  state.counters["elements"] = static_cast<double>(s.Elements());
}

// One text overlay by itself on a cleared drawing area.
template <void (*Overlay)(Kelvane&)>
void BM_Overlay(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  Overlay(s.app);  // measured as a redraw that follows another
  for (auto _ : state) {
    s.app.ui.picS.Cls();
    Overlay(s.app);
    benchmark::DoNotOptimize(s.canvas.Image().constBits());
  }
  state.counters["elements"] = static_cast<double>(s.Elements());
}

// 10k and 100k nodes: n = 100 and n = 316.
BENCHMARK(BM_Baseline)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayScene)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplaySceneData)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Overlay<kelvane::PrintDataOnScreen>)
    ->Name("BM_DataOverlay")
    ->Arg(100)
    ->Arg(316)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Overlay<kelvane::PrintNumbers>)
    ->Name("BM_NumbersOverlay")
    ->Arg(100)
    ->Arg(316)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::printf("elements: %lld at n = 100, %lld at n = 316\n", static_cast<long long>(LatticeElements(100)),
              static_cast<long long>(LatticeElements(316)));
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"redraw line+ball 10k / direct QPainter", {"BM_DisplayScene/100"}, {"BM_Baseline/100"}, 1.5},
          {"redraw with data 10k / redraw 10k", {"BM_DisplaySceneData/100"}, {"BM_DisplayScene/100"}, 2},
          {"data overlay alone 10k / redraw 10k", {"BM_DataOverlay/100"}, {"BM_DisplayScene/100"}, 0},
          {"data overlay 100k / 10k", {"BM_DataOverlay/316"}, {"BM_DataOverlay/100"}, 12},
          {"numbers overlay 100k / 10k", {"BM_NumbersOverlay/316"}, {"BM_NumbersOverlay/100"}, 12},
      });
}
