// "&Compact Model" on lattices of 10k and 100k nodes (about 40k and 400k
// links) with every second node slot and every second link slot a hole,
// against a baseline that copies the records the compaction keeps once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/kelvane.h"
#include "commands/compact_command.h"
#include "lattice.h"
#include "ratio_report.h"

namespace kelvane::bench {
namespace {

struct Holed {
  Model model;
  NodeTable usedNodes{1};  // slot 0 and the used records
  LinkTable usedLinks{1};
};

const Holed& HoledLattice(int side) {
  static std::vector<std::pair<int, Holed*>> made;
  for (auto& [s, h] : made)
    if (s == side) return *h;
  Kelvane app;
  BuildLattice(app, side);
  auto* h = new Holed;
  for (size_t i = 2; i < app.model.Nodes.size(); i += 2) app.model.Nodes[i].Used = false;
  for (size_t j = 2; j < app.model.Links.size(); j += 2) app.model.Links[j].Used = false;
  h->model = app.model;
  for (size_t i = 1; i < app.model.Nodes.size(); ++i)
    if (app.model.Nodes[i].Used) h->usedNodes.push_back(app.model.Nodes[i]);
  for (size_t j = 1; j < app.model.Links.size(); ++j)
    if (app.model.Links[j].Used) h->usedLinks.push_back(app.model.Links[j]);
  made.emplace_back(side, h);
  return *h;
}

// Writes over a buffer larger than the last-level cache, so that every timed
// run starts from memory, as a command on a model that was last touched a
// while ago does; otherwise a 10k model stays in the cache and a 100k one
// cannot, which measures the cache instead of the growth of the cost.
void EvictCaches() {
  static std::vector<char> buffer(64 << 20);
  static char round = 0;
  std::fill(buffer.begin(), buffer.end(), ++round);
  benchmark::DoNotOptimize(buffer.data());
}

void CopyBaseline(benchmark::State& state) {
  const Holed& h = HoledLattice(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    EvictCaches();
    state.ResumeTiming();
    NodeTable nodes = h.usedNodes;
    LinkTable links = h.usedLinks;
    benchmark::DoNotOptimize(nodes);
    benchmark::DoNotOptimize(links);
  }
}

void Compact(benchmark::State& state) {
  const Holed& h = HoledLattice(static_cast<int>(state.range(0)));
  Kelvane app;
  app.redraw = &Redraw::Nothing();
  for (auto _ : state) {
    state.PauseTiming();
    app.model.Nodes = h.model.Nodes;
    app.model.Links = h.model.Links;
    EvictCaches();
    state.ResumeTiming();
    mnuCompact_Click(app);
    benchmark::DoNotOptimize(app.model.Links);
  }
  if (app.model.Nodes.size() != h.usedNodes.size() || app.model.Links.size() != h.usedLinks.size())
    state.SkipWithError("compaction kept the wrong number of records");
}

BENCHMARK(CopyBaseline)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);
BENCHMARK(Compact)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane::bench

int main(int argc, char** argv) {
  using kelvane::bench::Ratio;
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"compact / copy once, 10k nodes", {"Compact/100"}, {"CopyBaseline/100"}, 3},
          {"compact / copy once, 100k nodes", {"Compact/316"}, {"CopyBaseline/316"}, 3},
          {"compact 100k / compact 10k", {"Compact/316"}, {"Compact/100"}, 12},
      });
}
