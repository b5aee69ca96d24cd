#pragma once
// A number printed by itself on a picture: a blank in the place of the sign
// (or the minus sign), the digits, and one trailing blank: " 12 ", "-0.5 ".
#include <string>

namespace kelvane {

inline std::string PrintedNumber(const std::string& valueText) {
  if (!valueText.empty() && valueText[0] == '-') return valueText + " ";
  return " " + valueText + " ";
}

}  // namespace kelvane
