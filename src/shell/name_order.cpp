/*
 * Compares copies with ASCII capitals lowered, then the original bytes on a tie, so "A" comes
 * before "a".
 */
#include "shell/name_order.h"

namespace kelvane {

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

bool NameBefore(const std::string& a, const std::string& b) {
  const std::string ka = Lower(a), kb = Lower(b);
  return ka != kb ? ka < kb : a < b;
}

}  // namespace kelvane
