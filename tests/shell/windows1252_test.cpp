#include "shell/windows1252.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(Windows1252, ConvertsBothWays) {
  struct Case {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"plain text : 1", "plain text : 1"},
      {"caf\xE9", "caf\xC3\xA9"},
      {"\x80 5", "\xE2\x82\xAC 5"},       // euro sign
      {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
      {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},
      {"\x81\x8D", "\xC2\x81\xC2\x8D"},   // undefined bytes keep their number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
  }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Windows1252, WritesQuestionMarksForWhatItCannotHold) {
  struct Case {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"\xE4\xB8\xAD!", "?!"},           // a CJK character
      {"\xF0\x9F\x98\x80", "?"},          // an emoji
      {"a\xFF" "b", "a?b"},               // a byte that starts no sequence
      {"\xC3", "?"},                      // a sequence cut short
      {"\xC0\xAF", "??"},                 // an overlong "/"
      {"\xED\xA0\x80", "???"},            // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace kelvane
