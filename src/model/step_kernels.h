#pragma once
// Which implementation the step's inner loops use: one of the SIMD
// instruction sets this machine offers (the best one unless another is
// chosen), or the plain scalar loops. Every choice gives the same numbers,
// bit for bit; the choice exists so that this can be checked.
#include <string>
#include <vector>

namespace hwy {
struct ChosenTarget;
}

namespace kelvane {

// The implementations this machine can run, fastest first, "scalar" last.
std::vector<std::string> StepKernels();
// Chooses one by name; false, and no change, when it is not available.
bool UseStepKernel(const std::string& name);
std::string StepKernelInUse();

// The dispatch entry of the chosen SIMD target; null for the scalar loops.
const hwy::ChosenTarget* StepTarget();

}  // namespace kelvane
