/*
 * Checks how numbers become text and how typed text becomes a number, along with the rounding
 * helpers. The writers take the decimal separator as an optional argument. Val reads as much as
 * makes sense and gives 0 for the rest, and NumberAnswer adds a check that there is an answer and
 * that it fits a single.
 */
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/rounding.h"

namespace kelvane {
namespace {

// At most 7 significant digits are kept, so 1234567 is written in full and 12345678 goes over to
// an exponent. Small numbers do so below 0.0001, and -0 loses its sign.
TEST(NumberText, ShortestSingle) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {0, "0"},          {-0.0f, "0"},        {5, "5"},
      {0.2f, "0.2"},     {-1.5f, "-1.5"},     {0.7825f, "0.7825"},
      {1.0f / 3, "0.3333333"}, {1234567, "1234567"}, {12345678, "1.234568E+07"},
      {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {16777215, "1.677722E+07"},
      {1e30f, "1E+30"},  {-2.5e-7f, "-2.5E-07"}, {707.2071f, "707.2071"},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleText(c.v), c.text) << c.v;
  EXPECT_EQ(SingleText(0.5f, ','), "0,5");
  EXPECT_EQ(SingleText(12345678, ','), "1,234568E+07");
}

// Doubles get 15 significant digits where singles get 7.
TEST(NumberText, ShortestDouble) {
  EXPECT_EQ(DoubleText(0.1), "0.1");
  EXPECT_EQ(DoubleText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(DoubleText(1e20), "1E+20");
  EXPECT_EQ(DoubleText(2.5, ','), "2,5");
}

// A minus sign is dropped when only zeros are left, as for -0.0001. minInt pads but never cuts:
// with 2, 5 becomes "05" and 315 stays whole.
TEST(NumberText, FixedFormats) {
  struct Case {
    double v;
    int decimals, minInt;
    const char* text;
  } cases[] = {
      {1.5, 3, 1, "1.500"},  {0.02, 3, 1, "0.020"},  {0.0625, 3, 1, "0.063"},  // halves away from zero
      {-0.0625, 3, 1, "-0.063"}, {-0.0001, 3, 1, "0.000"}, {999.9996, 3, 1, "1000.000"},
      {44.95, 1, 1, "45.0"},
      {0.25, 1, 1, "0.3"},    {0.04, 1, 1, "0.0"}, {-12.34, 1, 1, "-12.3"},
      {45, 0, 2, "45"},       {5, 0, 2, "05"},     {315, 0, 2, "315"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedText(c.v, c.decimals, c.minInt), c.text) << c.v;
  // Times carry a leading space, before the minus sign too.
  EXPECT_EQ(TimeText(1.5), " 1.500");
  EXPECT_EQ(TimeText(-0.02f), " -0.020");
  EXPECT_EQ(TimeText(1.5, ','), " 1,500");
  EXPECT_EQ(OneDecimalText(45.0), "45.0");
  EXPECT_EQ(TwoDigitText(90), "90");
  EXPECT_EQ(BoolText(true), "True");
  EXPECT_EQ(BoolText(false), "False");
  EXPECT_EQ(IntText(-12), "-12");
}

// Spaces, tabs and line ends are skipped even between digits, and reading stops at the first
// character that cannot go on: "1.5.6" gives 1.5. An exponent without digits is ignored, D works
// like E, and "&O9" is 0 because 9 is no octal digit.
TEST(NumberText, LenientReading) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {
      {"", 0},          {"abc", 0},         {"12", 12},         {"  -3.5 ", -3.5},
      {"1 2 3", 123},   {"\t4\n5", 45},     {"+7", 7},          {"1.5.6", 1.5},
      {"2E3", 2000},    {"2D3", 2000},      {"2e-1", 0.2},      {"1E", 1},
      {"1E+", 1},       {"&HFF", 255},      {"&hff", 255},      {"&O17", 15},
      {"&H", 0},        {"&O9", 0},         {".5", 0.5},        {"-.25x", -0.25},
      {"12abc", 12},    {"-", 0},           {".", 0},           {"E5", 0},
      {"3,5", 3},       {"1E-400", 0},      {"0.0000000001E-400", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.v) << c.text;
  EXPECT_TRUE(std::isinf(Val("1E400")));
  EXPECT_LT(Val("-1E99999999999"), -1e308);
}

TEST(NumberText, TypedAnswersTakeTheLocalesSeparatorAndStayFinite) {
  EXPECT_EQ(Val("2,5", ','), 2.5);   // the default text of a dialog in a comma locale
  EXPECT_EQ(Val("2.5", ','), 2.5);   // "." is still the decimal mark
  // The comma is taken as the decimal mark, so the later "." ends the number.
  EXPECT_EQ(Val("1,234.5", ','), 1.234);
  // The number comes unrounded; only one that is no finite single is none.
  struct Case {
    const char* text;
    std::optional<double> v;
  } cases[] = {
      {"", std::nullopt},      {"1e39", std::nullopt}, {"-1e999", std::nullopt}, {"3.4028236e38", std::nullopt},
      {"3.4028234e38", 3.4028234e38}, {"abc", 0.0}, {" ", 0.0}, {"0,1", 0.1}, {"1e-50", 1e-50},
      {"30000.0001", 30000.0001},
  };
  // An empty answer is none, but a single space counts as 0. 3.4028236e38 is none because as a
  // float it would round to infinity, while 1e-50 stays although a float would make it 0.
  for (const Case& c : cases) EXPECT_EQ(NumberAnswer(c.text, ','), c.v) << c.text;
}

// Ties go to the even neighbour here, unlike in FixedText. Out of range values stop at the nearest
// limit and NaN becomes 0, where ReadLong would give nothing.
TEST(Rounding, NearestIntegerTiesToEvenAndSaturates) {
  struct Case {
    double v;
    int32_t n;
  } cases[] = {
      {0.5, 0},     {1.5, 2},          {2.5, 2},          {-0.5, 0},       {-1.5, -2},
      {124.4, 124}, {1e12, 2147483647}, {-1e12, -2147483647 - 1},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLong(c.v), c.n) << c.v;
  EXPECT_EQ(sng(0.1), 0.1f);
}

}  // namespace
}  // namespace kelvane
