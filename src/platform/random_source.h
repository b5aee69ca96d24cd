#pragma once
// The program's pseudo-random generator.
namespace kelvane {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform number in [0, 1).
  virtual double Rnd() = 0;
  // Reseed from the system clock, keeping the running state, so that two
  // reseeds within the same clock reading still give different numbers.
  virtual void Randomize() = 0;
};

// The generator the program uses: xoshiro256**, seeded from the clock and
// reseeded by mixing the clock into its running state.
class SystemRandom : public RandomSource {
 public:
  SystemRandom();
  double Rnd() override;
  void Randomize() override;

 private:
  unsigned long long state_[4];
  unsigned long long Next();
};

}  // namespace kelvane
