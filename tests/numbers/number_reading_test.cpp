/*
 * Checks the strict readers, which turn a whole text into a single, a 32-bit integer or a boolean,
 * or give nothing. Both "." and "," are decimal marks, and spaces are allowed around a number but
 * not inside it. The last test ties the reader to SingleText by sending random floats through
 * both.
 */
#include "numbers/number_reading.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "numbers/number_text.h"

namespace kelvane {
namespace {

// Too small becomes zero, while too large is refused in the next test. 16777217 lies halfway
// between two floats and goes to the even one, 16777216.
TEST(NumberReading, Singles) {
  struct Case {
    const char* text;
    float v;
  } cases[] = {
      {"0", 0},           {"5", 5},           {"-1.5", -1.5f},       {"0.2", 0.2f},
      {"0,2", 0.2f},      {" 20 ", 20},       {"+7", 7},             {".5", 0.5f},
      {"3.", 3},          {"1E-05", 1e-5f},   {"1,234568E+07", 12345680}, {"1.234568e7", 12345680},
      {"0.7825", 0.7825f}, {"16777217", 16777216}, {"141.4214", 141.4214f},
      {"1E-50", 0},       {"3.402823E+38", 3.402823e38f}, {"1.401298E-45", 1.401298e-45f},
      {"0.333333333333333333333", 1.0f / 3},
  };
  for (const Case& c : cases) {
    const auto v = ReadSingle(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.v) << c.text;
  }
  EXPECT_TRUE(std::isinf(*ReadSingle("inf")));
  EXPECT_LT(*ReadSingle("-inf"), 0);
  EXPECT_TRUE(std::isnan(*ReadSingle("nan")));
  // A NaN equals nothing, so its sign is read from the sign bit; the same goes for -0 below, which
  // compares equal to 0.
  EXPECT_FALSE(std::signbit(*ReadSingle("nan")));
  EXPECT_TRUE(std::isnan(*ReadSingle("-nan")));
  EXPECT_TRUE(std::signbit(*ReadSingle("-nan")));
  EXPECT_TRUE(std::signbit(*ReadSingle("-1E-60")));
}

// "1e39" is well formed but above the largest float, about 3.4028235e38. The words for infinity
// and NaN count only in lower case and in their short form.
TEST(NumberReading, TextsThatAreNoNumber) {
  for (const char* text : {"", " ", "abc", "1 2", "1.5.6", "1,5.6", "1E", "1E+", "E5", "-", ".", "12abc", "&H10",
                           "1e39", "-1E+39", "1E999999999999", "Infinity", "NAN", "0x10", "1_000", "1 000"}) {
    EXPECT_FALSE(ReadSingle(text)) << text;
    EXPECT_FALSE(ReadLong(text)) << text;
  }
}

// The range is checked after rounding: 2147483647.4 goes down and fits, 2147483647.5 goes to the
// even 2147483648 and is refused. The lowest value is written as a difference because 2147483648
// itself does not fit an int.
TEST(NumberReading, LongsRoundToEvenWithinRange) {
  struct Case {
    const char* text;
    int32_t v;
  } cases[] = {
      {"0", 0},       {"-12", -12},     {"2.5", 2},       {"3,5", 4},  {"-2.5", -2},
      {"2.51", 3},    {"1E3", 1000},    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483647.4", 2147483647},     {"000000000000042", 42},    {"1E-30", 0},
  };
  for (const Case& c : cases) {
    const auto v = ReadLong(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.v) << c.text;
  }
  for (const char* text : {"2147483648", "2147483647.5", "-2147483649", "1E10", "inf", "nan", "99999999999"})
    EXPECT_FALSE(ReadLong(text)) << text;
}

// Any number but zero is true, with no rounding first: "0,5" is true, although as a long it would
// be 0.
TEST(NumberReading, Booleans) {
  struct Case {
    const char* text;
    bool v;
  } cases[] = {{"True", true}, {"False", false}, {"true", true}, {"FALSE", false}, {" True ", true},
               {"0", false},   {"1", true},      {"-1", true},   {"0.0", false},   {"0,5", true}};
  for (const Case& c : cases) {
    const auto v = ReadBool(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.v) << c.text;
  }
  for (const char* text : {"", "Yes", "T", "Truex", "nan"}) EXPECT_FALSE(ReadBool(text)) << text;
}

// Whatever the writer gives, in either separator, reads back as the value
// the text stands for, and writing that value again gives the same text.
TEST(NumberReading, ReadsBackWhatTheWriterWrites) {
  // The fixed seed gives the same 200000 bit patterns on each run, so a failure can be repeated.
  std::mt19937 gen(12345);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    const uint32_t b = bits(gen);
    float v;
    std::memcpy(&v, &b, sizeof v);
    if (std::isnan(v)) continue;
    for (char sep : {'.', ','}) {
      const std::string text = SingleText(v, sep);
      const auto back = ReadSingle(text);
      ASSERT_TRUE(back) << text;
      // The nearest float to the 7-digit text, as a correctly rounding reader gives it.
      std::string dotted = text;
      // std::from_chars knows only the "." as decimal mark, whatever the locale.
      for (char& c : dotted)
        if (c == ',') c = '.';
      float expected = 0;
      std::from_chars(dotted.data(), dotted.data() + dotted.size(), expected);
      // The value may differ from v, since the text has 7 digits: 16777215 is written 1.677722E+07
      // and reads back as 16777220.
      ASSERT_EQ(*back, expected) << text;
      ASSERT_EQ(SingleText(*back, sep), text);
    }
  }
}

}  // namespace
}  // namespace kelvane
