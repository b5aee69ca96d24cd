#pragma once
// Strict reading of the number texts that the program writes to project
// files and the settings store. Unlike the lenient Val of typed answers, a
// text either is a whole number text or it does not convert.
//
// Accepted: optional blanks, an optional sign, digits with at most one
// decimal mark, an optional exponent ("E" or "e", optional sign, digits),
// optional blanks. The decimal mark may be "." or ",": the writer uses the
// separator of the user's locale and never groups digits, so a file written
// under another locale reads the same. The texts "inf", "-inf", "nan" and
// "-nan", which the writer gives for values that are not finite, read back
// as such values, the sign of a NaN included.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane {

// A single: the nearest float to the decimal value. A magnitude beyond the
// float range does not convert; one too small for it reads as zero.
std::optional<float> ReadSingle(std::string_view text);
// A 32-bit integer: the number rounded to the nearest whole number, ties to
// even. A value outside the 32-bit range, or not finite, does not convert.
std::optional<int32_t> ReadLong(std::string_view text);
// A Boolean: "True" or "False" in any letter case, or a finite number,
// non-zero meaning true.
std::optional<bool> ReadBool(std::string_view text);

}  // namespace kelvane
