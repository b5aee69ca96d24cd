#pragma once
// A number printed by itself on a picture: a blank in the place of the sign
// (or the minus sign), the digits, and one trailing blank: " 12 ", "-0.5 ".
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/number_text.h"

namespace kelvane {

inline std::string PrintedNumber(const std::string& valueText) {
  if (!valueText.empty() && valueText[0] == '-') return valueText + " ";
  return " " + valueText + " ";
}

// Printed numbers built in one text that is reused, so that printing a
// model's worth of them allocates nothing. A result is valid until the next
// call.
class PrintedNumbers {
 public:
  std::string_view Whole(int64_t v) {
    text_.resize(1);
    AppendIntText(text_, v);
    return Finish();
  }
  std::string_view Single(float v, char decimalSeparator) {
    text_.resize(1);
    AppendSingleText(text_, v, decimalSeparator);
    return Finish();
  }

 private:
  std::string_view Finish() {
    text_ += ' ';
    std::string_view t = text_;
    if (t[1] == '-') t.remove_prefix(1);
    return t;
  }
  std::string text_ = " ";  // the first character stays a blank
};

}  // namespace kelvane
