// "&Compact Model" on lattices of 10k and 100k nodes (about 40k and 400k
// links) with every second node slot and every second link slot a hole,
// against a baseline that copies the records the compaction keeps once, timed
// by turns. The compaction must grow from 10k to 100k as its baseline does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/kelvane.h"
#include "by_turns.h"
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

// The compaction of one holed lattice and its baseline, as two turns.
void AddTurns(Turns& turns, const Holed& h, Kelvane& app, const std::string& size, bool& kept) {
  turns.Add("code" + size, [&app] { mnuCompact_Click(app); },
            [&h, &app] {
              app.model.Nodes = h.model.Nodes;
              app.model.Links = h.model.Links;
            },
            [&h, &app, &kept] {
              kept = kept && app.model.Nodes.size() == h.usedNodes.size() &&
                     app.model.Links.size() == h.usedLinks.size();
            });
  turns.Add("base" + size,
            [&h] {
              NodeTable nodes = h.usedNodes;
              LinkTable links = h.usedLinks;
              benchmark::DoNotOptimize(nodes);
              benchmark::DoNotOptimize(links);
            });
}

void Compact(benchmark::State& state) {
  Kelvane small, large;
  for (Kelvane* app : {&small, &large}) app->redraw = &Redraw::Nothing();
  // Every turn starts from memory: otherwise a 10k model stays in the cache
  // and a 100k one cannot.
  Turns turns(Turns::Time::kRound, Turns::Caches::kEvicted);
  bool kept = true;
  AddTurns(turns, HoledLattice(100), small, "10k", kept);
  AddTurns(turns, HoledLattice(316), large, "100k", kept);
  turns.CompareGrowth("growth", "code", "base")
      .Compare("overBase10k", {"code10k"}, {"base10k"})
      .Compare("overBase100k", {"code100k"}, {"base100k"});
  turns.Run(state);
  if (!kept) state.SkipWithError("compaction kept the wrong number of records");
}

BENCHMARK(Compact)->Iterations(200)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane::bench

int main(int argc, char** argv) {
  using kelvane::bench::Growth;
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"compact / copy once, 10k nodes", {"Compact:overBase10k"}, {}, 3},
          {"compact / copy once, 100k nodes", {"Compact:overBase100k"}, {}, 3},
      },
      {
          Growth{"compact 100k / 10k", "Compact", "growth", 1.3},
      });
}
