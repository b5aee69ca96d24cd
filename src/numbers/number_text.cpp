/*
 * Writes numbers as text and reads typed numbers leniently, without using the C locale. The
 * general formats take their digits from to_chars and then swap in a capital E and the caller's
 * separator. FixedText does its own rounding on an exact decimal expansion, and the time,
 * one-decimal and two-digit forms are calls to it with fixed settings. In the other direction Val
 * skips blanks, reads as far as the text makes sense and rebuilds a plain text for from_chars;
 * NumberAnswer adds the float range test on top.
 */
#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "numbers/rounding.h"

namespace kelvane {

namespace {

void ApplySeparator(std::string& s, char sep) {
  if (sep == '.') return;
  for (char& c : s)
    if (c == '.') c = sep;
}

// Formats the value in its own type, so a float keeps its own shortest digits.
template <typename T>
std::string GeneralText(T v, int precision, char sep) {
  // General format would write -0 as "-0".
  if (v == 0) return "0";  // also -0, which is shown without a sign
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  std::string s(buf, res.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  ApplySeparator(s, sep);
  return s;
}

}  // namespace

std::string SingleText(float v, char sep) {
  std::string s;
  AppendSingleText(s, v, sep);
  return s;
}

void AppendSingleText(std::string& out, float v, char sep) {
  // Whole values below 10^7 are written as plain integers by the general
  // format too; they are most of what a model holds, so take them directly.
  if (v > -1e7f && v < 1e7f && v == std::trunc(v)) {
    // Minus zero passes the test above as well; the cast to an integer drops its sign, so it is
    // written as "0".
    AppendIntText(out, static_cast<int64_t>(v));
    return;
  }
  char buf[64];
  // Seven significant digits: 12345678 comes out as "1.234568e+07", and the loop below changes the
  // letter and the mark in place before the text is appended.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  for (char* c = buf; c != res.ptr; ++c) {
    if (*c == 'e') *c = 'E';
    else if (*c == '.') *c = sep;
  }
  out.append(buf, static_cast<size_t>(res.ptr - buf));
}

void AppendIntText(std::string& out, int64_t v) {
  // The longest value, the lowest 64-bit integer, takes 20 characters with its sign.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<size_t>(res.ptr - buf));
}

std::string DoubleText(double v, char sep) { return GeneralText(v, 15, sep); }

std::string IntText(int64_t v) { return std::to_string(v); }

std::string BoolText(bool v) { return v ? "True" : "False"; }

std::string FixedText(double v, int decimals, int minIntDigits, char sep) {
  // Values that are not finite have no digits to round, so they leave before the expansion.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  bool negative = std::signbit(v);
  double a = std::fabs(v);
  // A double m * 2^(e - 53) with m below 2^53 has at most 53 - e fractional
  // decimal digits, so printing that many gives its exact expansion and a
  // tie at the wanted digit is recognised exactly.
  int e = 0;
  std::frexp(a, &e);
  // At least one digit more than wanted is printed, so a mark and the rounding digit exist even
  // with no decimals. The upper limit loses nothing, since the smallest double ends at 1074
  // fractional digits.
  const int exact = std::clamp(53 - e, decimals + 1, 1100);
  // Large enough for the 309 integer digits of the largest double, the mark and 1100 fractional
  // digits.
  static thread_local char buf[1500];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, exact);
  std::string_view text(buf, res.ptr - buf);
  size_t dot = text.find('.');
  std::string digits(text.substr(0, dot));
  std::string frac(text.substr(dot + 1));
  std::string kept = digits + frac.substr(0, decimals);
  // As the digits are exact, this one digit settles the rounding: 2.5 with no decimals goes up to
  // 3, while 0.995 with two stays at 0.99, because the stored double lies just below 0.995.
  bool roundUp = frac[decimals] >= '5';
  if (roundUp) {
    // The carry runs over integer and fraction digits as one string. For 9.96 with one decimal,
    // "99" becomes "00" and a leading 1 makes it "100", which is split from the right into "10"
    // and "0".
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0)
      ++kept[i];
    else
      kept.insert(kept.begin(), '1');
  }
  std::string intPart = kept.substr(0, kept.size() - decimals);
  std::string fracPart = kept.substr(kept.size() - decimals);
  size_t firstNonZero = intPart.find_first_not_of('0');
  // Zeros are stripped first and then padded back to the minimum, so 0.5 with minIntDigits 1 keeps
  // one zero and with 0 keeps none.
  intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
  while (static_cast<int>(intPart.size()) < minIntDigits) intPart.insert(intPart.begin(), '0');
  // Tested on the rounded digits, not on the value: -0.04 with one decimal gives "0.0" without a
  // sign.
  bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                 fracPart.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (negative && !allZero) out += '-';
  out += intPart;
  if (decimals > 0) {
    out += sep;
    out += fracPart;
  }
  return out;
}

std::string TimeText(double v, char sep) { return " " + FixedText(v, 3, 1, sep); }

std::string OneDecimalText(double v, char sep) { return FixedText(v, 1, 1, sep); }

std::string TwoDigitText(double v) { return FixedText(v, 0, 2, '.'); }

double Val(std::string_view text, char decimalMark) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;

  size_t i = 0;
  // The prefix counts only at the very start, so a signed "-&H10" is not taken here and reads as
  // 0.
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    // Summed in double, so a long digit string grows large instead of wrapping round.
    double value = 0;
    for (i = 2; i < s.size(); ++i) {
      char c = s[i];
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        break;
      // Stops octal at 8 or 9: "&O18" reads as 1.
      if (d >= base) break;
      value = value * base + d;
    }
    return value;
  }

  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string mantissa;
  int intDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    mantissa += s[i++];
    ++intDigits;
  }
  std::string fraction;
  if (i < s.size() && (s[i] == '.' || s[i] == decimalMark)) {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') fraction += s[i++];
  }
  if (mantissa.empty() && fraction.empty()) return 0;

  long long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    // A separate index looks ahead, so that an exponent letter without digits is simply ignored:
    // "5E+" reads as 5.
    size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        // Stops growing from 10^8 on, which keeps it below 10^9 and far from overflow, while the
        // remaining digits are still passed over.
        if (exponent < 100000000) exponent = exponent * 10 + (s[j] - '0');
        ++j;
      }
      if (expNegative) exponent = -exponent;
    }
  }

  // Rebuilt in one form that from_chars takes: "." as the mark, "e" for E or D, and no sign, which
  // is applied at the end. ".5D3" becomes "0.5e3".
  std::string normal = (mantissa.empty() ? "0" : mantissa) + "." + fraction + "e" + std::to_string(exponent);
  double value = 0;
  auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow by the decimal magnitude.
    size_t lead = (mantissa + fraction).find_first_not_of('0');
    if (lead == std::string::npos) {
      value = 0;
    } else {
      // "1e400" gives 1 - 0 + 400 = 401 and reads as infinity; "1e-400" gives -399 and reads as 0.
      long long magnitude = static_cast<long long>(intDigits) - static_cast<long long>(lead) + exponent;
      value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
  }
  return negative ? -value : value;
}

std::optional<double> NumberAnswer(std::string_view answer, char decimalMark) {
  // Only an empty text counts as no answer; one without a number, even a single blank, goes to Val
  // and gives 0.
  if (answer.empty()) return std::nullopt;
  // Beyond the float range (from FLT_MAX plus half a unit up) the value
  // would round to an infinity.
  const double d = Val(answer, decimalMark);
  // Written as a negated "less than", so that an infinity from Val is refused along with finite
  // values too large for a float.
  if (!(std::fabs(d) < 0x1.ffffffp127)) return std::nullopt;
  return d;
}

}  // namespace kelvane
