#pragma once
// A fixed sequence of numbers in place of the program's generator, so that a
// run can be repeated exactly (the developer tools and the fuzz targets).
#include "platform/random_source.h"

namespace kelvane {

class SteadyRandom : public RandomSource {
 public:
  explicit SteadyRandom(unsigned long long seed = 42) : state_(seed) {}
  double Rnd() override {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
  }
  void Randomize() override { state_ ^= 0x9E3779B97F4A7C15ull; }

 private:
  unsigned long long state_;
};

}  // namespace kelvane
