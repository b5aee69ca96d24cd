// The physics step on lattices of 1k, 10k and 100k nodes, against a plain
// explicit spring step over the same lattice in struct-of-arrays floats.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "app/physics_step.h"
#include "by_turns.h"
#include "lattice.h"
#include "physics_limit.h"
#include "model/step_kernels.h"
#include "ratio_report.h"

namespace kelvane::bench {
namespace {

constexpr int kSpacing = 100;

void PrepareWorld(Kelvane& app, int n) {
  app.redraw = &Redraw::Nothing();
  app.world.Gravity = 1;
  app.ui.picS.Width = static_cast<float>(2000 + n * kSpacing + 4000);
  app.ui.picS.Height = static_cast<float>(2000 + n * kSpacing + 4000);
  app.ui.menu.mnuIgnoreBarriers.Checked = true;
  app.ui.menu.mnuWalls.Checked = false;
  app.ui.menu.mnuCeiling.Checked = false;
  app.ui.Toolbar1.SetValue("animation", 1);
}

// The baseline: per link difference, length, force, accumulation on both
// ends; per node velocity and position update.
struct PlainLattice {
  std::vector<float> x, y, vx, vy, fx, fy, mass;
  std::vector<unsigned char> locked;
  std::vector<int> n1, n2;
  std::vector<float> rest, k;

  explicit PlainLattice(const Model& m) {
    for (size_t i = 1; i < m.Nodes.size(); ++i) {
      ConstNodeRef n = m.Nodes[i];
      x.push_back(static_cast<float>(n.X));
      y.push_back(static_cast<float>(n.Y));
      vx.push_back(0);
      vy.push_back(0);
      fx.push_back(0);
      fy.push_back(0);
      mass.push_back(n.Mass);
      locked.push_back(n.Locked);
    }
    for (size_t j = 1; j < m.Links.size(); ++j) {
      n1.push_back(m.Links[j].N1 - 1);
      n2.push_back(m.Links[j].N2 - 1);
      rest.push_back(m.Links[j].RestLength);
      k.push_back(m.Links[j].k);
    }
  }

  void Step(float dt, float g) {
    for (size_t j = 0; j < n1.size(); ++j) {
      const int a = n1[j], b = n2[j];
      const float dx = x[a] - x[b], dy = y[a] - y[b];
      const float L = std::sqrt(dx * dx + dy * dy);
      const float F = (L - rest[j]) * k[j] * 100.0f;
      if (L > 0) {
        const float ux = dx / L * F, uy = dy / L * F;
        fx[a] -= ux;
        fy[a] -= uy;
        fx[b] += ux;
        fy[b] += uy;
      }
    }
    for (size_t i = 0; i < x.size(); ++i) {
      if (!locked[i]) {
        vx[i] += fx[i] / mass[i] * dt;
        vy[i] += (fy[i] / mass[i] + g) * dt;
        x[i] += dt * vx[i];
        y[i] += dt * vy[i];
      }
      fx[i] = fy[i] = 0;
    }
  }
};

void Baseline(benchmark::State& state) {
  Kelvane app;
  BuildLattice(app, static_cast<int>(state.range(0)), kSpacing);
  PlainLattice plain(app.model);
  for (auto _ : state) {
    plain.Step(0.02f, 10000);
    benchmark::DoNotOptimize(plain.x.data());
  }
}

// The limit: the plain lattice of n x n nodes and the same work, over plain
// arrays and in SIMD lanes. A few of its steps are checked against the
// model's own first.
std::optional<LimitLattice> MakeLimit(int n) {
  Kelvane app;
  BuildLattice(app, n, kSpacing);
  PrepareWorld(app, n);
  const BoundaryRules edges = ReadBoundaryRules(app);
  const float dt = sng(app.world.TimeInterval / 1000.0), g = sng(app.world.Gravity * 10000.0);
  LimitLattice limit(app.model, dt, g, edges.floorLine, edges.bounce, edges.friction);
  for (int i = 0; i < 3; ++i) {
    CalculatePositions(app);
    limit.Step();
  }
  if (!limit.Matches(app.model)) return std::nullopt;
  return limit;
}

// Runs the step of app and the limit by turns, so that both meet the same
// load of a shared machine. The step's time is the benchmark's; the fastest
// of each is reported as a counter.
template <typename Check = bool (*)(const Kelvane&)>
void AgainstLimit(benchmark::State& state, Kelvane& app, Check check = [](const Kelvane&) { return true; }) {
  std::optional<LimitLattice> limit = MakeLimit(static_cast<int>(state.range(0)));
  if (!limit) {
    state.SkipWithError("the limit does not give the step's numbers");
    return;
  }
  bool ok = true;
  Turns turns(Turns::Time::kFirstPiece);
  turns.Add("step", [&] { CalculatePositions(app); }, nullptr, [&] { ok = ok && check(app); });
  turns.Add("limit", [&] { limit->Step(); });
  turns.Run(state);
  if (!ok) state.SkipWithError("the step did not do what the benchmark is for");
}

void Step(benchmark::State& state) {
  Kelvane app;
  const int n = static_cast<int>(state.range(0));
  BuildLattice(app, n, kSpacing);
  PrepareWorld(app, n);
  AgainstLimit(state, app);
}

// A heavy node linked to the lattice stands at the left wall, so that the
// lattice's object touches the wall on every step.
void WallStep(benchmark::State& state) {
  Kelvane app;
  const int n = static_cast<int>(state.range(0));
  BuildLattice(app, n, kSpacing);
  PrepareWorld(app, n);
  app.ui.menu.mnuWalls.Checked = true;
  app.ui.menu.mnuReverseModel.Checked = false;
  const int32_t anchor = 1 + (n / 2) * n;  // left end of the middle row
  NodeRecord heavy = app.model.Nodes[anchor];
  heavy.X = 40;
  heavy.Mass = 1e30f;
  app.model.Nodes.push_back(heavy);
  LinkRecord l;
  l.Used = true;
  l.N1 = anchor;
  l.N2 = UBound(app.model.Nodes);
  l.RestLength = l.CurrentLength = static_cast<float>(app.model.Nodes[anchor].X - heavy.X);
  l.k = 5;
  app.model.Links.push_back(l);
  // Every step reverses the clock.
  int32_t direction = app.run.TimeDirection;
  AgainstLimit(state, app, [&](const Kelvane& a) {
    const bool reversed = a.run.TimeDirection != direction;
    direction = a.run.TimeDirection;
    return reversed;
  });
}

// So many nodes attract that the pairs are nearly the whole step, and the
// rest of the step's noise does not swamp its attraction cost.
constexpr int kAttractEvery = 50;

// The attraction pairs alone, with the step's own arithmetic: every free
// node against each attracting node, in a plain array of positions.
struct PlainPairs {
  PlainLattice plain;
  std::vector<int32_t> x, y;
  std::vector<int> attracting;
  float G;

  PlainPairs(const Model& m, float gravity) : plain(m), G(gravity) {
    for (size_t i = 1; i < m.Nodes.size(); ++i) {
      x.push_back(m.Nodes[i].X);
      y.push_back(m.Nodes[i].Y);
    }
    for (size_t i = 0; i < x.size(); i += kAttractEvery) attracting.push_back(static_cast<int>(i));
  }

  void Run() {
    for (size_t i = 0; i < x.size(); ++i) {
      if (plain.locked[i]) continue;
      for (int k : attracting) {
        if (static_cast<size_t>(k) == i) continue;
        const float dx = static_cast<float>(x[i] - x[k]), dy = static_cast<float>(y[i] - y[k]);
        const float r = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
        if (r == 0) continue;
        const double q = r / 10000.0;
        const float gx = static_cast<float>((dx / static_cast<double>(r) * G) / (q * q));
        const float gy = static_cast<float>((dy / static_cast<double>(r) * G) / (q * q));
        plain.fx[i] = static_cast<float>(plain.fx[i] - gx * 10.0);
        plain.fy[i] = static_cast<float>(plain.fy[i] - gy * 10.0);
      }
    }
    benchmark::DoNotOptimize(plain.fx.data());
  }
};

// The step with one node in kAttractEvery attracting every other node, the
// same step without attraction, and the pairs alone, run by turns within
// each iteration, so that all three meet the same load of a shared machine;
// the fastest of each is reported as a counter.
void Attraction(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const float G = 1e-6f;
  Kelvane with, without;
  for (Kelvane* app : {&with, &without}) {
    BuildLattice(*app, n, kSpacing);
    PrepareWorld(*app, n);
  }
  for (size_t i = 1; i < with.model.Nodes.size(); i += kAttractEvery) with.model.Nodes[i].Gravity = G;
  PlainPairs pairs(without.model, G);
  Turns turns;
  turns.Add("with", [&] { CalculatePositions(with); });
  turns.Add("without", [&] { CalculatePositions(without); });
  turns.Add("pairs", [&] { pairs.Run(); });
  turns.Run(state);
}

// Ten horizontal barrier links across the lattice, between its rows,
// barriers not ignored: the rows next to each barrier come within reach.
void BarrierStep(benchmark::State& state) {
  Kelvane app;
  const int n = static_cast<int>(state.range(0));
  BuildLattice(app, n, kSpacing);
  PrepareWorld(app, n);
  app.ui.menu.mnuIgnoreBarriers.Checked = false;
  const int32_t left = 1000 - kSpacing, right = 1000 + n * kSpacing;
  for (int b = 0; b < 10; ++b) {
    const int32_t y = 1000 + (b * n / 10) * kSpacing + kSpacing / 2;
    int32_t ends[2];
    for (int e = 0; e < 2; ++e) {
      NodeRecord node;
      node.Used = node.Locked = true;
      node.X = e == 0 ? left : right;
      node.Y = y;
      node.Mass = 1;
      node.Res1 = -1;
      app.model.Nodes.push_back(node);
      ends[e] = UBound(app.model.Nodes);
    }
    LinkRecord l;
    l.Used = l.Barrier = true;
    l.N1 = ends[0];
    l.N2 = ends[1];
    l.CurrentLength = static_cast<float>(right - left);
    app.model.Links.push_back(l);
  }
  AgainstLimit(state, app);
}

BENCHMARK(Baseline)->Arg(32)->Arg(100)->Arg(316)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step)->Arg(32)->Arg(100)->Arg(316)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WallStep)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Attraction)->Arg(100)->Iterations(12)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BarrierStep)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane::bench

int main(int argc, char** argv) {
  using kelvane::bench::Ratio;
  // --kernel=NAME runs the step's inner loops with another implementation
  // (kelvane-determinism --kernels lists them).
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--kernel=", 0) == 0) {
      if (!kelvane::UseStepKernel(arg.substr(9))) {
        std::fprintf(stderr, "physics_bench: no kernel %s on this machine\n", arg.c_str() + 9);
        return 2;
      }
    } else {
      args.push_back(argv[i]);
    }
  }
  argc = static_cast<int>(args.size());
  argv = args.data();
  std::printf("step kernel: %s\n", kelvane::StepKernelInUse().c_str());
  return kelvane::bench::RunWithRatios(
      argc, argv,
      {
          {"step / baseline, 1k nodes", {"Step/32"}, {"Baseline/32"}, 0},
          {"step / baseline, 10k nodes", {"Step/100"}, {"Baseline/100"}, 3},
          {"step / baseline, 100k nodes", {"Step/316"}, {"Baseline/316"}, 3},
          {"wall contact every step / baseline, 10k", {"WallStep/100"}, {"Baseline/100"}, 5},
          {"barriers / baseline, 10k", {"BarrierStep/100"}, {"Baseline/100"}, 5},
          {"step / limit, 1k nodes", {"Step/32:step"}, {"Step/32:limit"}, 0},
          {"step / limit, 10k nodes", {"Step/100:step"}, {"Step/100:limit"}, 1.5},
          {"step / limit, 100k nodes", {"Step/316:step"}, {"Step/316:limit"}, 1.5},
          {"wall contact every step / limit, 10k", {"WallStep/100:step"}, {"WallStep/100:limit"}, 2.5},
          {"barriers / limit, 10k", {"BarrierStep/100:step"}, {"BarrierStep/100:limit"}, 2.5},
          {"attraction's extra cost / its pairs alone, 10k", {"Attraction/100:with"}, {"Attraction/100:pairs"}, 1.1,
           {"Attraction/100:without"}},
      });
}
