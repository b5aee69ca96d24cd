/*
 * Turns number texts into floats, 32-bit integers and Booleans, and gives no value when a text
 * does not fit as a whole. ReadSingle and ReadLong first try a one-pass reader for short decimals;
 * when it declines, they trim blanks, check the text with Scan and convert the parts. ReadBool
 * tries the two words first and then takes the same general path. Scan alone decides what is a
 * number, so Convert can rely on parts that already passed the grammar.
 */
#include "numbers/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kelvane {

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a number text that passed the grammar.
struct NumberParts {
  // Kept apart from the digits because a value that underflows to zero still needs its sign.
  bool negative = false;
  std::string_view intDigits, fracDigits;
  bool hasExponent = false;
  long long exponent = 0;  // saturated far beyond any float or double range
  std::string_view body;  // the text without blanks and without a leading "+"
};

enum class Special { None, Infinity, NegativeInfinity, NaN, NegativeNaN };

Special SpecialValue(std::string_view s) {
  if (s == "inf") return Special::Infinity;
  if (s == "-inf") return Special::NegativeInfinity;
  if (s == "nan") return Special::NaN;
  if (s == "-nan") return Special::NegativeNaN;
  return Special::None;
}

// The text must be trimmed and not empty, since the first character is read without a length test
// below; the callers check this. A text passes only if the scan ends exactly at its last
// character, so "12x" and "1.2.3" give nothing.
std::optional<NumberParts> Scan(std::string_view s) {
  NumberParts p;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) p.negative = s[i++] == '-';
  p.body = s.substr(s[0] == '+' ? 1 : 0);
  size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  p.intDigits = s.substr(start, i - start);
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    start = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    p.fracDigits = s.substr(start, i - start);
  }
  // Digits may be missing on one side of the mark, as in ".5" or "5.", but not on both.
  if (p.intDigits.empty() && p.fracDigits.empty()) return std::nullopt;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    // An exponent letter must be followed by a digit, so "5E" and "5E+" are refused rather than
    // read as 5.
    if (i == s.size() || !IsDigit(s[i])) return std::nullopt;
    while (i < s.size() && IsDigit(s[i])) {
      // Further digits are checked but no longer added once the exponent reaches 10^9. It
      // therefore stays below 10^10 and cannot overflow, however long the text is.
      if (p.exponent < 1000000000) p.exponent = p.exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (expNegative) p.exponent = -p.exponent;
    p.hasExponent = true;
  }
  if (i != s.size()) return std::nullopt;
  return p;
}

// True when a value that the conversion found out of range is too large
// (rather than too small) for the type.
bool TooLarge(const NumberParts& p) {
  const std::string digits = std::string(p.intDigits) + std::string(p.fracDigits);
  const size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return false;
  // The place of the first non-zero digit relative to the decimal mark, shifted by the exponent.
  // "1e39" gives 1 - 0 + 39 = 40, too large; "0.001e-50" has its first non-zero digit at index 3
  // and gives 1 - 3 - 50 = -52, too small.
  const long long magnitude = static_cast<long long>(p.intDigits.size()) - static_cast<long long>(lead) + p.exponent;
  return magnitude > 0;
}

// Converts with from_chars, which wants "." as the mark and no "+".
template <typename T>
std::optional<T> Convert(const NumberParts& p) {
  std::string text(p.body);
  for (char& c : text)
    if (c == ',') c = '.';
  T value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    if (TooLarge(p)) return std::nullopt;
    // Too small for the type reads as zero, and "-1e-60" as a float keeps its sign as -0.
    return p.negative ? -T(0) : T(0);
  }
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The texts a model is mostly made of: a sign, at most eight digits and a
// decimal mark, nothing else. Read in one pass; the general path takes the
// rest. Below 2^24 both the mantissa and the power of ten are exact floats,
// so one float division gives the correctly rounded result.
struct ShortDecimal {
  bool negative = false;
  bool hasMark = false;
  uint32_t mantissa = 0;
  int fracDigits = 0;
};

std::optional<ShortDecimal> ScanShortDecimal(std::string_view s) {
  ShortDecimal d;
  const char* p = s.data();
  const char* const end = p + s.size();
  if (p != end && *p == '-') {
    d.negative = true;
    ++p;
  }
  int digits = 0;
  for (; p != end; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      // Leading zeros count too. The limit keeps the mantissa at 99999999 or less, which fits 32
      // bits, and fracDigits at 8 or less, which is the last index of kPow10.
      if (++digits > 8) return std::nullopt;
      d.mantissa = d.mantissa * 10 + static_cast<uint32_t>(c - '0');
      // Adds one only for digits after the mark: "12.50" ends with mantissa 1250 and fracDigits 2.
      d.fracDigits += d.hasMark;
    } else if ((c == '.' || c == ',') && !d.hasMark) {
      d.hasMark = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  return d;
}

std::optional<float> FastSingle(std::string_view s) {
  if (s.size() == 1 && IsDigit(s[0])) return static_cast<float>(s[0] - '0');  // mostly "0"
  static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f};
  const auto d = ScanShortDecimal(s);
  // Eight digits can exceed 2^24 = 16777216, above which not every whole number is a float;
  // "16777217" is therefore left to the general path.
  if (!d || d->mantissa > (1u << 24)) return std::nullopt;
  // "-12.5" has mantissa 125 and one fraction digit, so 125 / 10 gives 12.5 and the sign is put on
  // last.
  const float v = static_cast<float>(d->mantissa) / kPow10[d->fracDigits];
  return d->negative ? -v : v;
}

std::optional<int32_t> FastLong(std::string_view s) {
  if (s.size() == 1 && IsDigit(s[0])) return s[0] - '0';
  const auto d = ScanShortDecimal(s);
  // A mark with no digits after it is accepted, so "12." is 12 here, while "12.0" goes to the
  // general path and its rounding.
  if (!d || d->fracDigits > 0) return std::nullopt;
  return d->negative ? -static_cast<int32_t>(d->mantissa) : static_cast<int32_t>(d->mantissa);
}

}  // namespace

std::optional<float> ReadSingle(std::string_view text) {
  // No value from the fast reader means only that the text is not of the short form; the general
  // path below still decides whether it converts.
  if (auto fast = FastSingle(text)) return fast;
  const std::string_view s = TrimBlanks(text);
  if (s.empty()) return std::nullopt;
  switch (SpecialValue(s)) {
    case Special::Infinity: return std::numeric_limits<float>::infinity();
    case Special::NegativeInfinity: return -std::numeric_limits<float>::infinity();
    case Special::NaN: return std::numeric_limits<float>::quiet_NaN();
    // The sign too, so that the text is written back as it was.
    case Special::NegativeNaN: return -std::numeric_limits<float>::quiet_NaN();
    case Special::None: break;
  }
  const auto parts = Scan(s);
  if (!parts) return std::nullopt;
  return Convert<float>(*parts);
}

std::optional<int32_t> ReadLong(std::string_view text) {
  if (auto fast = FastLong(text)) return fast;
  const std::string_view s = TrimBlanks(text);
  if (s.empty()) return std::nullopt;
  const auto parts = Scan(s);
  if (!parts) return std::nullopt;
  // Ten digits are at most 9999999999, which fits 64 bits, so the sum cannot overflow before the
  // range test. Longer digit strings, such as ones with many leading zeros, go through double
  // instead.
  if (!parts->hasExponent && parts->fracDigits.empty() && parts->intDigits.size() <= 10) {
    int64_t v = 0;
    for (char c : parts->intDigits) v = v * 10 + (c - '0');
    if (parts->negative) v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  const auto value = Convert<double>(*parts);
  if (!value) return std::nullopt;
  const double r = std::nearbyint(*value);
  // The range is tested after rounding: "2147483647.4" rounds down and converts, while
  // "2147483647.5" is a tie that goes to the even 2147483648 and is refused.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::optional<bool> ReadBool(std::string_view text) {
  const std::string_view s = TrimBlanks(text);
  // Only the text is lowered, and only in A to Z, so the word passed in must be in lower case.
  auto equalsIgnoringCase = [s](std::string_view word) {
    if (s.size() != word.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
      char c = s[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  // Must come before Scan, which reads the first character of its text.
  if (s.empty()) return std::nullopt;
  const auto parts = Scan(s);
  if (!parts) return std::nullopt;
  const auto value = Convert<double>(*parts);
  if (!value) return std::nullopt;
  // The test is on the converted value, so "1e-400", too small for a double, reads as false. "inf"
  // and "nan" never get this far, as Scan finds no digits in them.
  return *value != 0;
}

}  // namespace kelvane
