// Saving and opening a large project (about 100k nodes and 400k links)
// against a baseline that writes and reads the same number of lines of the
// same lengths with plain buffered streams and no number conversion. A save
// waits until its file is on the disk, so the baseline's file is flushed to
// the disk as well. The ratio of the two, measured in the same run, is
// printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "lattice.h"
#include "shell/project_file.h"

namespace {

namespace fs = std::filesystem;
using kelvane::Kelvane;

constexpr int kLatticeSide = 316;

// A folder of its own for the benchmark's files, removed at the end.
struct BenchFolder {
  fs::path path;
  BenchFolder() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("kelvane-bench-" + std::to_string(rd()));
    fs::create_directories(path / "zoo");
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

Kelvane& Lattice() {
  static Kelvane* app = [] {
    auto* a = new Kelvane;
    a->ProgramFolder = Folder().path;
    a->ui.Timer1.Interval = 20;
    kelvane::bench::BuildLattice(*a, kLatticeSide);
    // Once through a file, the lengths hold the seven digits that the file
    // keeps, so every later round trip gives the model back unchanged.
    kelvane::SaveFile(*a, "lattice");
    kelvane::OpenFile(*a, "lattice");
    return a;
  }();
  return *app;
}

// The lengths of the lines of the lattice's project file.
const std::vector<size_t>& LineLengths() {
  static const std::vector<size_t> lengths = [] {
    kelvane::SaveFile(Lattice(), "lengths");
    std::ifstream in(Folder().path / "zoo" / "lengths.bot", std::ios::binary);
    std::vector<size_t> v;
    for (std::string line; std::getline(in, line);) v.push_back(line.size() - 1);  // without the CR
    return v;
  }();
  return lengths;
}

void BM_SaveAndOpenProject(benchmark::State& state) {
  Kelvane& app = Lattice();
  Kelvane back;
  back.ProgramFolder = Folder().path;
  for (auto _ : state) {
    if (!kelvane::SaveFile(app, "lattice")) state.SkipWithError("save failed");
    back.model.Nodes.assign(1, {});
    back.model.Links.assign(1, {});
    kelvane::OpenFile(back, "lattice");
    benchmark::DoNotOptimize(back.model.Links);
  }
  if (back.model.Nodes != app.model.Nodes || back.model.Links != app.model.Links)
    state.SkipWithError("the project did not read back identical");
  state.counters["nodes"] = static_cast<double>(app.model.Nodes.size() - 1);
  state.counters["links"] = static_cast<double>(app.model.Links.size() - 1);
}

void BM_PlainLinesBaseline(benchmark::State& state) {
  const std::vector<size_t>& lengths = LineLengths();
  size_t longest = 0;
  for (size_t n : lengths) longest = std::max(longest, n);
  const std::string filler(longest, 'x');
  const fs::path file = Folder().path / "zoo" / "plain.txt";
  for (auto _ : state) {
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      for (size_t n : lengths) {
        out.write(filler.data(), static_cast<std::streamsize>(n));
        out.write("\r\n", 2);
      }
    }
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) state.SkipWithError("no flush to the disk");
    if (fd >= 0) ::close(fd);
    std::ifstream in(file, std::ios::binary);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) lines += !line.empty();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lengths.size());
}

BENCHMARK(BM_PlainLinesBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveAndOpenProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the shortest time of every benchmark over its repetitions (the
// machine is shared), so that main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      const auto [at, first] = times.emplace(r.benchmark_name(), r.GetAdjustedRealTime());
      if (!first) at->second = std::min(at->second, r.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  LineLengths();  // outside the timed runs
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto base = reporter.times.find("BM_PlainLinesBaseline/min_time:2.000");
  const auto ours = reporter.times.find("BM_SaveAndOpenProject/min_time:2.000");
  if (base != reporter.times.end() && ours != reporter.times.end())
    std::printf("save and open / plain lines: %.2f (target at most 3)\n", ours->second / base->second);
  benchmark::Shutdown();
  return 0;
}
