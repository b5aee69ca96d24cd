// The ring builder (with phased spokes: n nodes and 2n links) and the object
// duplicate, each at 10k and 100k nodes, against baselines that append the
// same number of records to the tables, all timed by turns. Cost must grow
// as its baseline's does, from 10k to 100k at most 1.3 times as much, and
// take at most 3 times its baseline at 100k.
#include <benchmark/benchmark.h>

#include <string>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "editing/duplicates.h"
#include "editing/ring_builders.h"
#include "by_turns.h"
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

// A ring of n nodes built from a selected node by the builder, and the same
// number of records appended by the baseline, each on tables of their own.
struct Ring {
  explicit Ring(int32_t n) : n(n) {
    dialogs.answer = std::to_string(n) + ":100000";
    builder.platform.dialogs = &dialogs;
    builder.redraw = &Redraw::Nothing();
    for (Kelvane* app : {&builder, &appender}) app->model.Nodes.push_back(NewNode(*app, 50000, 50000));
  }
  void Build() {
    mnuCreateConnectedNodeRingWithSpokes_Click(builder);
    benchmark::DoNotOptimize(builder.model.Links);
  }
  void Append() {
    Model& m = appender.model;
    m.Nodes.reserve(m.Nodes.size() + n);
    m.Links.reserve(m.Links.size() + 2 * size_t(n));
    for (int32_t k = 0; k < n; ++k) m.Nodes.push_back(NewNode(appender, k, k));
    LinkRecord l;
    l.Used = true;
    for (int32_t j = 0; j < 2 * n; ++j) {
      l.N1 = j;
      m.Links.push_back(l);
    }
    benchmark::DoNotOptimize(m.Links);
  }
  void Add(Turns& turns, const std::string& size, bool& built) {
    turns.Add("code" + size, [this] { Build(); },
              [this] {
                Truncate(builder.model, 2, 1);
                builder.sel.iSel = 1;
              },
              [this, &built] { built = built && builder.model.Nodes.size() == static_cast<size_t>(n) + 2; });
    turns.Add("base" + size, [this] { Append(); }, [this] { Truncate(appender.model, 2, 1); });
  }

  int32_t n;
  Kelvane builder, appender;
  FixedAnswer dialogs;
};

// Times a piece at 10k and 100k against its baseline, by turns; false when
// a run of the piece did not do its work.
template <class Piece>
bool RunByTurns(benchmark::State& state, Piece& small, Piece& large) {
  Turns turns(Turns::Time::kRound, Turns::Caches::kEvicted);
  bool done = true;
  small.Add(turns, "10k", done);
  large.Add(turns, "100k", done);
  turns.CompareGrowth("growth", "code", "base").Compare("overBase100k", {"code100k"}, {"base100k"});
  turns.Run(state);
  return done;
}

void RingBuilder(benchmark::State& state) {
  Ring small(10000), large(100000);
  if (!RunByTurns(state, small, large)) state.SkipWithError("the ring was not built");
}

// A lattice of side x side nodes: about 10k or 100k nodes, four links each.
// The object duplicate copies it, the baseline appends a copy of every
// record; both start from the lattice alone.
struct Lattice {
  explicit Lattice(int side) {
    BuildLattice(app, side);
    app.redraw = &Redraw::Nothing();
    nodes = app.model.Nodes.size();
    links = app.model.Links.size();
  }
  ~Lattice() { Truncate(app.model, nodes, links); }
  void Duplicate() {
    mnuDuplicateObject_Click(app);
    benchmark::DoNotOptimize(app.model.Links);
  }
  void Append() {
    Model& m = app.model;
    m.Nodes.reserve(2 * nodes);
    m.Links.reserve(2 * links);
    for (size_t i = 1; i < nodes; ++i) m.Nodes.push_back(m.Nodes[i]);
    for (size_t j = 1; j < links; ++j) m.Links.push_back(m.Links[j]);
    benchmark::DoNotOptimize(m.Links);
  }
  void Add(Turns& turns, const std::string& size, bool& copied) {
    turns.Add("code" + size, [this] { Duplicate(); },
              [this] {
                Truncate(app.model, nodes, links);
                app.sel.iSel = 1;
              },
              [this, &copied] { copied = copied && app.model.Nodes.size() == 2 * nodes - 1; });
    turns.Add("base" + size, [this] { Append(); }, [this] { Truncate(app.model, nodes, links); });
  }

  Kelvane app;
  size_t nodes, links;
};

void DuplicateObject(benchmark::State& state) {
  Lattice small(100), large(316);
  if (!RunByTurns(state, small, large)) state.SkipWithError("the object was not copied");
  state.counters["nodes"] = static_cast<double>(large.nodes - 1);
  state.counters["links"] = static_cast<double>(large.links - 1);
}

BENCHMARK(RingBuilder)->Iterations(150)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DuplicateObject)->Iterations(150)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane::bench

int main(int argc, char** argv) {
  using kelvane::bench::Growth;
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"ring builder / appending its records, 100k", {"RingBuilder:overBase100k"}, {}, 3},
          {"duplicate object / appending its records, 100k", {"DuplicateObject:overBase100k"}, {}, 3},
      },
      {
          Growth{"ring builder 100k / 10k", "RingBuilder", "growth", 1.3},
          Growth{"duplicate object 100k / 10k", "DuplicateObject", "growth", 1.3},
      });
}
