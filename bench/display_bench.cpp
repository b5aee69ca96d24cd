// The scene redraw into the Qt canvas against a baseline that draws the
// same lines, discs and squares straight onto an image of the same size
// with QPainter, measured in the same run. Also the redraw with the "data"
// overlay down for growing lattices, whose cost per element should stay
// flat (linear in the model).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/kelvane.h"
#include "display/scene.h"
#include "lattice.h"
#include "qt/qt_canvas.h"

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
    const auto& l = m.Links[i];
    if (!l.Used) continue;
    const auto &a = m.Nodes[l.N1], &b = m.Nodes[l.N2];
    p.drawLine(Px(a.X), Px(a.Y), Px(b.X), Px(b.Y));
  }
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  int32_t brush = -1;
  for (size_t i = 1; i < m.Nodes.size(); ++i) {
    const auto& n = m.Nodes[i];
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
  for (auto _ : state) {
    kelvane::DisplayScene(s.app, -1, -1);
    benchmark::DoNotOptimize(s.canvas.Image().constBits());
  }
  state.counters["elements"] = static_cast<double>(s.Elements());
  state.counters["per_element"] = benchmark::Counter(static_cast<double>(s.Elements()),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

BENCHMARK(BM_Baseline)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayScene)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplaySceneData)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration, for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& ms = reporter.ms;
  auto have = [&](const char* name) { return ms.count(name) != 0; };
  if (have("BM_DisplayScene/100") && have("BM_Baseline/100"))
    std::printf("DisplayScene line+ball, 10k-node lattice, 1280x720: %.2f ms, direct QPainter %.2f ms, ratio %.2f "
                "(target at most 1.5)\n",
                ms.at("BM_DisplayScene/100"), ms.at("BM_Baseline/100"),
                ms.at("BM_DisplayScene/100") / ms.at("BM_Baseline/100"));
  if (have("BM_DisplaySceneData/50") && have("BM_DisplaySceneData/100"))
    std::printf("DisplayScene with data: n=100 takes %.2f times n=50 for %.2f times the elements\n",
                ms.at("BM_DisplaySceneData/100") / ms.at("BM_DisplaySceneData/50"),
                static_cast<double>(LatticeElements(100)) / static_cast<double>(LatticeElements(50)));
  benchmark::Shutdown();
  return 0;
}
