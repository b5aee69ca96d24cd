#include "model/step_kernels.h"

#include <cstdint>

#include "hwy/highway.h"

namespace kelvane {

namespace {

// The SIMD targets compiled in the step's files; Highway's own scalar
// fallback is left out, for the plain loops do that job.
constexpr int64_t kSimdTargets = HWY_TARGETS & ~(HWY_SCALAR | HWY_EMU128);

std::vector<int64_t> SimdTargets() {
  std::vector<int64_t> targets;
  // Lower bits are the better targets.
  for (int64_t t = hwy::SupportedTargets() & kSimdTargets; t != 0; t &= t - 1) targets.push_back(t & -t);
  return targets;
}

struct Choice {
  int64_t target = 0;  // 0: the plain loops
  hwy::ChosenTarget table;
  Choice() {
    const std::vector<int64_t> targets = SimdTargets();
    if (!targets.empty()) Use(targets.front());
  }
  void Use(int64_t t) {
    target = t;
    if (t != 0) table.Update(t);
  }
};

Choice& Chosen() {
  static Choice choice;
  return choice;
}

}  // namespace

std::vector<std::string> StepKernels() {
  std::vector<std::string> names;
  for (int64_t t : SimdTargets()) names.emplace_back(hwy::TargetName(t));
  names.emplace_back("scalar");
  return names;
}

bool UseStepKernel(const std::string& name) {
  if (name == "scalar") {
    Chosen().Use(0);
    return true;
  }
  for (int64_t t : SimdTargets())
    if (name == hwy::TargetName(t)) {
      Chosen().Use(t);
      return true;
    }
  return false;
}

std::string StepKernelInUse() {
  const int64_t t = Chosen().target;
  return t != 0 ? hwy::TargetName(t) : "scalar";
}

const hwy::ChosenTarget* StepTarget() {
  const Choice& c = Chosen();
  return c.target != 0 ? &c.table : nullptr;
}

}  // namespace kelvane
