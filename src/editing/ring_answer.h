#pragma once
// The answer to the ring builders' dialog "nodes:radius".
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane {

// The most ring nodes one command makes: it bounds the memory a typed
// answer can claim.
inline constexpr int32_t kMostRingNodes = 1000000;

struct RingAnswer {
  enum Outcome { End, Refuse, Build } outcome = End;
  int32_t n = 0;  // ring nodes
  int32_t r = 0;  // radius, twips
  std::string message;  // why a Refuse refuses
};

// Reads the typed answer. An answer of exactly two parts is stored into
// StructureParm as typed, whatever follows. Each part is read leniently, "."
// being the decimal point whatever the locale (the default answer is the
// user's own earlier one, never a number written by the program), and taken
// to the nearest integer; a count or radius under 1 ends the command without
// a word; a count past kMostRingNodes, or a value beyond 32 bits, is refused
// with a message.
RingAnswer ReadRingAnswer(std::string_view answer, std::string& StructureParm);

}  // namespace kelvane
