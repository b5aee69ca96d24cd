#pragma once
// The text forms of numbers shown to the user and written to files, and the
// lenient reading of typed numbers. Everything here is independent of the C
// locale; the user's decimal separator is passed in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// Shortest text of a single: at most 7 significant digits, no trailing zeros,
// a zero before the separator below 1, exponent form ("1.234568E+07",
// "1E-05") for very large or small magnitudes.
std::string SingleText(float v, char decimalSeparator = '.');
// Appends SingleText(v, decimalSeparator) to out, without a temporary text:
// the writer of large project files calls it for every field.
void AppendSingleText(std::string& out, float v, char decimalSeparator = '.');
// The same for a double, with at most 15 significant digits.
std::string DoubleText(double v, char decimalSeparator = '.');
// Plain decimal integer.
std::string IntText(int64_t v);
// Appends IntText(v) to out.
void AppendIntText(std::string& out, int64_t v);
// "True" / "False".
std::string BoolText(bool v);

// Fixed formats: at least minIntDigits digits before the separator and
// exactly `decimals` after it, halves rounded away from zero, no grouping.
// A value that rounds to zero carries no minus sign.
std::string FixedText(double v, int decimals, int minIntDigits, char decimalSeparator = '.');
// " 0.000": a blank, then the value with three decimals (the time panel).
std::string TimeText(double v, char decimalSeparator = '.');
// "##0.0" and "0.0": one decimal.
std::string OneDecimalText(double v, char decimalSeparator = '.');
// "#00": a whole number with at least two digits.
std::string TwoDigitText(double v);

// Lenient reading of a typed answer or a preset text: blanks, tabs and line
// feeds are skipped wherever they stand; then a sign, digits, one ".", an
// exponent introduced by E or D; or "&H"/"&O" with a hexadecimal or octal
// whole number. Reading stops at the first character that does not fit; no
// number reads as 0. The decimal mark is "."; a typed answer also takes the
// separator of the user's locale (decimalMark), since the default texts of
// the dialogs are written with it. A magnitude beyond the double range reads
// as an infinity.
double Val(std::string_view text, char decimalMark = '.');

// The number of a typed answer for a single-precision target, before it is
// rounded to single: none for an empty answer, and none for one whose value
// is not finite in single precision ("1e39"), which is then treated as if
// nothing had been typed. Range tests and further arithmetic take this
// number; only the value stored is rounded.
std::optional<double> NumberAnswer(std::string_view answer, char decimalMark);

}  // namespace kelvane
