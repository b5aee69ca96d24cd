// A pointer move over a 10k-node lattice: picS_MouseMove (a node hit test, a
// link hit test and the redraw) against the redraw alone at the same pointer
// position, both measured in this run. The pointer is over empty space beside
// the model, so both hit tests scan their whole tables: the worst case.
// Target: the move costs at most 1.2 times the redraw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/kelvane.h"
#include "editing/drawing_area_mouse.h"
#include "lattice.h"

namespace {

using kelvane::Kelvane;

constexpr float kX = 12500, kY = 11500;  // beside the lattice (1000..10900 both ways)

void Prepare(Kelvane& app) {
  kelvane::bench::BuildLattice(app, 100);
  app.ui.picS.Width = 14000;
  app.ui.picS.Height = 12000;
}

void BM_RedrawAlone(benchmark::State& state) {
  Kelvane app;
  Prepare(app);
  for (auto _ : state) app.DisplayScene(kX, kY);
  state.counters["nodes"] = static_cast<double>(kelvane::UsedNodes(app.model));
}
BENCHMARK(BM_RedrawAlone)->Unit(benchmark::kMicrosecond);

void BM_PointerMove(benchmark::State& state) {
  Kelvane app;
  Prepare(app);
  for (auto _ : state) kelvane::picS_MouseMove(app, 0, 0, kX, kY);
  state.counters["nodes"] = static_cast<double>(kelvane::UsedNodes(app.model));
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

// Prints the runs as usual and keeps their times for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto redraw = reporter.times.find("BM_RedrawAlone");
  const auto move = reporter.times.find("BM_PointerMove");
  if (redraw != reporter.times.end() && move != reporter.times.end() && redraw->second > 0)
    std::printf("pointer move / redraw alone: %.3f (target at most 1.2)\n", move->second / redraw->second);
  benchmark::Shutdown();
  return 0;
}
