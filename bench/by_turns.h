#pragma once
// Pieces of work timed by turns within one benchmark: each iteration times
// every piece once, so that a code and its baseline, or a small and a large
// model, meet the same load of a shared machine instead of whatever ran
// while each was measured apart. Each iteration starts one piece later, so
// that no piece always runs first. The fastest time of each
// piece, in seconds, is a counter of the benchmark: "benchmark:piece" in
// the ratio table. The benchmark's own time is that of a whole round of
// turns, or of its first piece alone (register it with UseManualTime).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelvane::bench {

template <typename Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Turns {
 public:
  enum class Time { kRound, kFirstPiece };
  explicit Turns(Time own = Time::kRound) : own_(own) {}

  // `prepare` and `after`, when given, run untimed just before and just
  // after each timing of `work`.
  Turns& Add(std::string name, std::function<void()> work, std::function<void()> prepare = nullptr,
             std::function<void()> after = nullptr) {
    pieces_.push_back({std::move(name), std::move(work), std::move(prepare), std::move(after)});
    return *this;
  }

  void Run(benchmark::State& state) {
    const size_t n = pieces_.size();
    std::vector<double> fastest(n, 1e30);
    size_t first = 0;
    for (auto _ : state) {
      double own = 0;
      for (size_t k = 0; k < n; ++k) {
        const size_t i = (first + k) % n;
        Piece& p = pieces_[i];
        if (p.prepare) p.prepare();
        const double t = Seconds(p.work);
        if (p.after) p.after();
        fastest[i] = std::min(fastest[i], t);
        if (i == 0 || own_ == Time::kRound) own += t;
      }
      state.SetIterationTime(own);
      first = (first + 1) % n;
    }
    for (size_t i = 0; i < n; ++i) state.counters[pieces_[i].name] = fastest[i];
  }

 private:
  struct Piece {
    std::string name;
    std::function<void()> work, prepare, after;
  };
  Time own_;
  std::vector<Piece> pieces_;
};

}  // namespace kelvane::bench
