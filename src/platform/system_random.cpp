/*
 * Produces uniform doubles from four 64-bit state words. One steady-clock reading is stretched by
 * SplitMix() into all four; Next() advances them, Rnd() scales what it returns, and Randomize()
 * folds words derived from a new reading into them.
 */
#include <chrono>

#include "platform/random_source.h"

namespace kelvane {

namespace {

unsigned long long SplitMix(unsigned long long& x) {
  unsigned long long z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

unsigned long long ClockTicks() {
  return static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

SystemRandom::SystemRandom() {
  unsigned long long seed = ClockTicks();
  for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and well distributed.
unsigned long long SystemRandom::Next() {
  auto rotl = [](unsigned long long x, int k) { return (x << k) | (x >> (64 - k)); };
  unsigned long long result = rotl(state_[1] * 5, 7) * 9;
  unsigned long long t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never 1.
double SystemRandom::Rnd() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

void SystemRandom::Randomize() {
  // Mixing the clock into the running state keeps successive reseeds apart.
  unsigned long long seed = ClockTicks() ^ Next();
  for (auto& s : state_) s ^= SplitMix(seed);
  // From an all-zero state Next() would return 0 for ever, as shifts, xors and rotations of zeros
  // give zeros.
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

}  // namespace kelvane
