/*
 * Turns the text typed for a ring into one of three outcomes: end silently, refuse with a message,
 * or build with a count and a radius.
 */
#include "editing/ring_answer.h"

#include <vector>

#include "editing/builder_steps.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

std::vector<std::string_view> SplitAtColons(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the last character so that the final part is pushed too: "12:" gives "12"
  // and an empty part.
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == ':') {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

// Below 1 once rounded; a value below the 32-bit range is too.
bool BelowOne(double v) { return FitsLong(v) ? ToLong(v) < 1 : v < 0; }

}  // namespace

RingAnswer ReadRingAnswer(std::string_view answer, std::string& StructureParm) {
  RingAnswer a;
  if (answer.empty()) return a;
  const std::vector<std::string_view> parts = SplitAtColons(answer);
  if (parts.size() != 2) return a;
  StructureParm = std::string(answer);
  const double n = Val(parts[0]);
  const double r = Val(parts[1]);
  // Values below the 32-bit range end here, so one that fails FitsLong further down is too large.
  if (BelowOne(n) || BelowOne(r)) return a;
  a.outcome = RingAnswer::Refuse;
  if (!FitsLong(n) || ToLong(n) > kMostRingNodes) {
    a.message = "A ring can have at most " + IntText(kMostRingNodes) + " nodes!";
    return a;
  }
  if (!FitsLong(r)) {
    a.message = kBeyondPositions;
    return a;
  }
  a.outcome = RingAnswer::Build;
  a.n = ToLong(n);
  a.r = ToLong(r);
  return a;
}

}  // namespace kelvane
