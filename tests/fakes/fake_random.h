#pragma once
// A random source that answers from a script (cycling through it) and counts
// its reseeds.
#include <vector>

#include "platform/random_source.h"

namespace kelvane::testing {

class FakeRandom : public RandomSource {
 public:
  explicit FakeRandom(std::vector<double> values = {0.5}) : values_(std::move(values)) {}
  double Rnd() override {
    double v = values_[next_ % values_.size()];
    ++next_;
    return v;
  }
  void Randomize() override { ++reseeds; }
  int reseeds = 0;

 private:
  std::vector<double> values_;
  size_t next_ = 0;
};

}  // namespace kelvane::testing
