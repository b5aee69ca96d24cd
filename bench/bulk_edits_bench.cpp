// The bulk edits of the Nodes and Links menus on the whole of a model of
// about 100k nodes and 400k links, without the redraw: "Remove Nodes" and
// "Double Link k's", each against a plain pass over the same records that
// makes the same change.
#include <benchmark/benchmark.h>

#include "app/kelvane.h"
#include "commands/links_menu.h"
#include "commands/nodes_menu.h"
#include "lattice.h"
#include "ratio_report.h"

namespace {

using kelvane::Kelvane;

Kelvane& Model() {
  static Kelvane* app = [] {
    auto* a = new Kelvane;
    a->redraw = &kelvane::Redraw::Nothing();
    a->ui.menu.mnuApplyChanges.Checked = false;
    a->ui.menu.mnuDisplayAngleManager.Checked = false;
    kelvane::bench::BuildLattice(*a, 316);
    return a;
  }();
  return *app;
}

// Puts every record back in use, outside the timed part.
void Restore(benchmark::State& state, Kelvane& app) {
  state.PauseTiming();
  for (auto n : app.model.Nodes) n.Used = true;
  for (auto l : app.model.Links) l.Used = true, l.k = 5;
  state.ResumeTiming();
}

void RemoveNodes(benchmark::State& state) {
  Kelvane& app = Model();
  for (auto _ : state) {
    Restore(state, app);
    kelvane::mnuRemoveNodes_Click(app);
    benchmark::DoNotOptimize(app.model.Nodes);
  }
}

void RemoveNodesBaseline(benchmark::State& state) {
  Kelvane& app = Model();
  for (auto _ : state) {
    Restore(state, app);
    auto& links = app.model.Links;
    for (size_t j = 1; j < links.size(); ++j) links[j].Used = false;
    auto& nodes = app.model.Nodes;
    for (size_t i = 1; i < nodes.size(); ++i) nodes[i].Used = false;
    benchmark::DoNotOptimize(nodes);
    benchmark::DoNotOptimize(links);
  }
}

void DoubleK(benchmark::State& state) {
  Kelvane& app = Model();
  for (auto _ : state) {
    Restore(state, app);
    kelvane::mnuDoubleK_Click(app);
    benchmark::DoNotOptimize(app.model.Links);
  }
}

void DoubleKBaseline(benchmark::State& state) {
  Kelvane& app = Model();
  for (auto _ : state) {
    Restore(state, app);
    auto& links = app.model.Links;
    for (size_t j = 1; j < links.size(); ++j) links[j].k = links[j].k + links[j].k;
    benchmark::DoNotOptimize(links);
  }
}

BENCHMARK(RemoveNodesBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemoveNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(DoubleKBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(DoubleK)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  using kelvane::bench::Ratio;
  return kelvane::bench::RunWithRatios(argc, argv,
                                       {
                                           {"Remove Nodes / plain pass", {"RemoveNodes"}, {"RemoveNodesBaseline"}, 3},
                                           {"Double Link k's / plain pass", {"DoubleK"}, {"DoubleKBaseline"}, 3},
                                       });
}
