#pragma once
// Runs the registered benchmarks and prints, for each pair named in the
// table, the ratio of the measured time to the baseline measured in the same
// run, next to its target. Each benchmark is repeated and its fastest
// repetition counts, which keeps the ratio steady on a shared machine; a
// benchmark that times its pieces by turns (by_turns.h) gives its
// comparisons as counters of one long repetition instead.
// Growth targets compare how a code's time grows from a small model to a
// large one with how its baseline's time grows over the same models, so
// that what the machine's caches and memory add to both cancels out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kelvane::bench {

struct Ratio {
  std::string label;
  std::vector<std::string> measured;  // times that are summed
  std::vector<std::string> baseline;  // times that are summed; none: measured is a ratio already
  double target;                      // at most this many times the baseline; 0 = report only
  std::vector<std::string> subtract = {};  // times taken off the measured sum first
};

// A growth against the baseline's growth, worked out by turns
// (Turns::CompareGrowth): the counters name, name + "Code" and name + "Base"
// of a benchmark; the plain growths are printed beside it.
struct Growth {
  std::string label;
  std::string benchmark, name;
  double target;  // at most this; 0 = report only
};

class FastestReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
      // Named by function and arguments: a benchmark that fixes its own
      // iterations or repetitions, or times itself, keeps its plain name in
      // the table.
      benchmark::BenchmarkName name = r.run_name;
      name.iterations.clear();
      name.repetitions.clear();
      name.time_type.clear();
      Keep(name.str(), r.GetAdjustedRealTime());
      // A benchmark that times several things itself reports them as
      // counters, named here "benchmark:counter".
      for (const auto& [counter, value] : r.counters) Keep(name.str() + ":" + counter, value);
    }
  }
  std::map<std::string, double> fastest;

 private:
  void Keep(const std::string& name, double t) {
    auto [it, fresh] = fastest.emplace(name, t);
    if (!fresh) it->second = std::min(it->second, t);
  }
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                         const std::vector<Growth>& growths = {}) {
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=5";
  bool hasReps = false;
  for (int i = 1; i < argc; ++i) hasReps |= std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
  if (!hasReps) args.push_back(reps.data());
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  FastestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-48s %10s %8s %s\n", "ratio", "measured", "target", "");
  bool allMet = true;
  auto sum = [&](const std::vector<std::string>& names, bool& ok) {
    double s = 0;
    for (const auto& name : names) {
      auto it = reporter.fastest.find(name);
      if (it == reporter.fastest.end()) ok = false; else s += it->second;
    }
    return s;
  };
  for (const Ratio& r : ratios) {
    bool ok = true;
    double measured = sum(r.measured, ok) - sum(r.subtract, ok);
    double base = r.baseline.empty() ? 1 : sum(r.baseline, ok);
    if (!ok || base <= 0) continue;  // filtered out of this run
    double ratio = measured / base;
    bool met = r.target <= 0 || ratio <= r.target;
    allMet &= met;
    if (r.target > 0)
      std::printf("%-48s %9.2fx %7.2fx %s\n", r.label.c_str(), ratio, r.target, met ? "met" : "NOT MET");
    else
      std::printf("%-48s %9.2fx %8s\n", r.label.c_str(), ratio, "-");
  }
  if (!growths.empty())
    std::printf("\n%-48s %10s %8s %-8s %9s %9s\n", "growth against the baseline's growth", "measured", "target", "",
                "code", "baseline");
  for (const Growth& g : growths) {
    bool ok = true;
    const std::string name = g.benchmark + ":" + g.name;
    const double growth = sum({name}, ok), code = sum({name + "Code"}, ok), base = sum({name + "Base"}, ok);
    if (!ok) continue;  // filtered out of this run
    const bool met = g.target <= 0 || growth <= g.target;
    allMet &= met;
    if (g.target > 0)
      std::printf("%-48s %9.2fx %7.2fx %-8s %8.2fx %8.2fx\n", g.label.c_str(), growth, g.target,
                  met ? "met" : "NOT MET", code, base);
    else
      std::printf("%-48s %9.2fx %8s %-8s %8.2fx %8.2fx\n", g.label.c_str(), growth, "-", "", code, base);
  }
  std::printf("%s\n", allMet ? "all targets met" : "some targets not met on this run");
  benchmark::Shutdown();
  return 0;  // a noisy machine must not fail a build; the table says how it went
}

}  // namespace kelvane::bench
