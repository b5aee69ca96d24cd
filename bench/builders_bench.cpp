// The ring builder (with phased spokes: n nodes and 2n links) and the object
// duplicate, each at 10k and 100k nodes, against baselines that append the
// same number of records to the tables. Cost must grow linearly: 100k takes
// at most 12 times 10k, and at most 3 times its baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/duplicates.h"
#include "editing/ring_builders.h"
#include "lattice.h"
#include "ratio_report.h"

namespace kelvane::bench {
namespace {

// Answers every input box with one text.
class FixedAnswer : public SilentDialogs {
 public:
  std::string answer;
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return answer; }
};

// Tables of `nodes` node slots and `links` link slots, keeping their capacity.
void Truncate(Model& m, size_t nodes, size_t links) {
  m.Nodes.resize(nodes);
  m.Links.resize(links);
}

void RingBuilder(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  Kelvane app;
  FixedAnswer dialogs;
  dialogs.answer = std::to_string(n) + ":100000";
  app.platform.dialogs = &dialogs;
  app.redraw = &Redraw::Nothing();
  app.model.Nodes.push_back(NewNode(app, 50000, 50000));
  for (auto _ : state) {
    state.PauseTiming();
    Truncate(app.model, 2, 1);
    app.sel.iSel = 1;
    state.ResumeTiming();
    mnuCreateConnectedNodeRingWithSpokes_Click(app);
    benchmark::DoNotOptimize(app.model.Links);
  }
  if (app.model.Nodes.size() != static_cast<size_t>(n) + 2) state.SkipWithError("the ring was not built");
}

void RingBaseline(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  Kelvane app;
  app.model.Nodes.push_back(NewNode(app, 50000, 50000));
  for (auto _ : state) {
    state.PauseTiming();
    Truncate(app.model, 2, 1);
    state.ResumeTiming();
    Model& m = app.model;
    m.Nodes.reserve(m.Nodes.size() + n);
    m.Links.reserve(m.Links.size() + 2 * size_t(n));
    for (int32_t k = 0; k < n; ++k) m.Nodes.push_back(NewNode(app, k, k));
    LinkRecord l;
    l.Used = true;
    for (int32_t j = 0; j < 2 * n; ++j) {
      l.N1 = j;
      m.Links.push_back(l);
    }
    benchmark::DoNotOptimize(m.Links);
  }
}

// A lattice of side x side nodes: about 10k or 100k nodes, four links each.
Kelvane& Lattice(int side) {
  static Kelvane small, large;
  Kelvane& app = side <= 100 ? small : large;
  if (app.model.Nodes.size() == 1) BuildLattice(app, side);
  return app;
}

void DuplicateObject(benchmark::State& state) {
  Kelvane& app = Lattice(static_cast<int>(state.range(0)));
  app.redraw = &Redraw::Nothing();
  const size_t nodes = app.model.Nodes.size(), links = app.model.Links.size();
  for (auto _ : state) {
    state.PauseTiming();
    Truncate(app.model, nodes, links);
    app.sel.iSel = 1;
    state.ResumeTiming();
    mnuDuplicateObject_Click(app);
    benchmark::DoNotOptimize(app.model.Links);
  }
  if (app.model.Nodes.size() != 2 * nodes - 1) state.SkipWithError("the object was not copied");
  state.counters["nodes"] = static_cast<double>(nodes - 1);
  state.counters["links"] = static_cast<double>(links - 1);
  Truncate(app.model, nodes, links);
}

void DuplicateBaseline(benchmark::State& state) {
  Kelvane& app = Lattice(static_cast<int>(state.range(0)));
  Model& m = app.model;
  const size_t nodes = m.Nodes.size(), links = m.Links.size();
  for (auto _ : state) {
    state.PauseTiming();
    Truncate(m, nodes, links);
    state.ResumeTiming();
    m.Nodes.reserve(2 * nodes);
    m.Links.reserve(2 * links);
    for (size_t i = 1; i < nodes; ++i) m.Nodes.push_back(m.Nodes[i]);
    for (size_t j = 1; j < links; ++j) m.Links.push_back(m.Links[j]);
    benchmark::DoNotOptimize(m.Links);
  }
  Truncate(m, nodes, links);
}

BENCHMARK(RingBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RingBuilder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DuplicateBaseline)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);
BENCHMARK(DuplicateObject)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane::bench

int main(int argc, char** argv) {
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"ring builder 100k / 10k", {"RingBuilder/100000"}, {"RingBuilder/10000"}, 12},
          {"ring builder / appending its records, 100k", {"RingBuilder/100000"}, {"RingBaseline/100000"}, 3},
          {"appending a ring's records 100k / 10k", {"RingBaseline/100000"}, {"RingBaseline/10000"}, 0},
          {"duplicate object 100k / 10k", {"DuplicateObject/316"}, {"DuplicateObject/100"}, 12},
          {"appending an object's records 100k / 10k", {"DuplicateBaseline/316"}, {"DuplicateBaseline/100"}, 0},
          {"duplicate object / appending its records, 100k", {"DuplicateObject/316"}, {"DuplicateBaseline/316"},
           3},
      });
}
