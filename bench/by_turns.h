#pragma once
// Pieces of work timed by turns within one benchmark: each iteration times
// every piece once, so that a code and its baseline, or a small and a large
// model, meet the same load of a shared machine instead of whatever ran
// while each was measured apart. Each iteration starts one piece later, so
// that no piece always runs first. The fastest time of each piece, in
// seconds, is a counter of the benchmark: "benchmark:piece" in the ratio
// table. A comparison of pieces is worked out in every round, from times
// taken moments apart, and its median over the rounds is a counter too:
// steadier on a loaded machine than a ratio of fastest times, each of which
// was lucky at another moment. The benchmark's own time is that of a whole
// round of turns, or of its first piece alone (register it with
// UseManualTime). Each piece can start with the caches evicted, so that what
// it finds there does not depend on the piece before it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelvane::bench {

// Writes over a buffer larger than the last-level cache, so that the next
// piece of work starts from memory, as a command on a model that was last
// touched a while ago does.
inline void EvictCaches() {
  static std::vector<char> buffer(64 << 20);
  static char round = 0;
  std::fill(buffer.begin(), buffer.end(), ++round);
  benchmark::DoNotOptimize(buffer.data());
}

template <typename Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Turns {
 public:
  enum class Time { kRound, kFirstPiece };
  enum class Caches { kAsLeft, kEvicted };
  explicit Turns(Time own = Time::kRound, Caches caches = Caches::kAsLeft) : own_(own), caches_(caches) {}

  // `prepare` and `after`, when given, run untimed just before and just
  // after each timing of `work`.
  Turns& Add(std::string name, std::function<void()> work, std::function<void()> prepare = nullptr,
             std::function<void()> after = nullptr) {
    pieces_.push_back({std::move(name), std::move(work), std::move(prepare), std::move(after)});
    return *this;
  }

  // The product of the times of the pieces `over` divided by the product of
  // those `under`, in each round: {"a"}, {"b"} is a over b; {"a100k", "b10k"},
  // {"a10k", "b100k"} is how much more a grows from 10k to 100k than b does.
  Turns& Compare(std::string name, std::vector<std::string> over, std::vector<std::string> under) {
    comparisons_.push_back({std::move(name), std::move(over), std::move(under)});
    return *this;
  }

  // How a code grows from the small to the large model against how its
  // baseline does, the pieces named code + size and base + size: `name` is
  // (code large / code small) / (base large / base small), name + "Code"
  // and name + "Base" the two plain growths.
  Turns& CompareGrowth(const std::string& name, const std::string& code, const std::string& base,
                       const std::string& small = "10k", const std::string& large = "100k") {
    Compare(name, {code + large, base + small}, {code + small, base + large});
    Compare(name + "Code", {code + large}, {code + small});
    return Compare(name + "Base", {base + large}, {base + small});
  }

  void Run(benchmark::State& state) {
    const size_t n = pieces_.size();
    std::vector<double> fastest(n, 1e30), times(n);
    std::vector<std::vector<double>> compared(comparisons_.size());
    size_t first = 0;
    for (auto _ : state) {
      double own = 0;
      for (size_t k = 0; k < n; ++k) {
        const size_t i = (first + k) % n;
        Piece& p = pieces_[i];
        if (p.prepare) p.prepare();
        if (caches_ == Caches::kEvicted) EvictCaches();
        const double t = Seconds(p.work);
        if (p.after) p.after();
        times[i] = t;
        fastest[i] = std::min(fastest[i], t);
        if (i == 0 || own_ == Time::kRound) own += t;
      }
      state.SetIterationTime(own);
      first = (first + 1) % n;
      for (size_t c = 0; c < comparisons_.size(); ++c) compared[c].push_back(Value(comparisons_[c], times));
    }
    for (size_t i = 0; i < n; ++i) state.counters[pieces_[i].name] = fastest[i];
    for (size_t c = 0; c < comparisons_.size(); ++c) {
      std::vector<double>& v = compared[c];
      if (v.empty()) continue;
      std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
      state.counters[comparisons_[c].name] = v[v.size() / 2];
    }
  }

 private:
  struct Piece {
    std::string name;
    std::function<void()> work, prepare, after;
  };
  struct Comparison {
    std::string name;
    std::vector<std::string> over, under;
  };
  double TimeOf(const std::string& name, const std::vector<double>& times) const {
    for (size_t i = 0; i < pieces_.size(); ++i)
      if (pieces_[i].name == name) return times[i];
    return 0;  // no such piece: the comparison reads 0 or infinity
  }
  double Value(const Comparison& c, const std::vector<double>& times) const {
    double v = 1;
    for (const auto& name : c.over) v *= TimeOf(name, times);
    for (const auto& name : c.under) v /= TimeOf(name, times);
    return v;
  }
  Time own_;
  Caches caches_;
  std::vector<Piece> pieces_;
  std::vector<Comparison> comparisons_;
};

}  // namespace kelvane::bench
