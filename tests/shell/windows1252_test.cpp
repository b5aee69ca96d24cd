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

// A text that fits the code page is stored in it, byte for byte as ever;
// one that does not, or whose bytes would read as UTF-8, is stored in
// UTF-8. Either way it comes back unchanged.
TEST(Windows1252, FileTextsComeBackUnchanged) {
  struct Case {
    const char* utf8;
    const char* stored;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xE2\x82\xAC" "5", "caf\xE9 \x80" "5"},
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD1\x82 bridge", "\xD0\x9C\xD0\xBE\xD1\x81\xD1\x82 bridge"},  // Cyrillic
      {"\xCE\xBB.png", "\xCE\xBB.png"},                                       // a Greek letter
      {"\xC3\xA9 \xE4\xB8\xAD", "\xC3\xA9 \xE4\xB8\xAD"},                     // one character that does not fit
      {"\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},  // fits, but its code page bytes C3 A9 would read as UTF-8
      {"\xC2\x80", "\xC2\x80"},                      // U+0080, which the code page lacks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileTextFromUtf8(c.utf8), c.stored) << c.utf8;
    EXPECT_EQ(Utf8FromFileText(c.stored), c.utf8) << c.utf8;
  }
  // Files of the code page read as they always have.
  EXPECT_EQ(Utf8FromFileText("caf\xE9 \xC3"), "caf\xC3\xA9 \xC3\x83");
  EXPECT_EQ(Utf8FromFileText("\x93q\x94"), "\xE2\x80\x9Cq\xE2\x80\x9D");
}

TEST(Windows1252, ShowsBrokenBytesAsReplacementCharacters) {
  EXPECT_EQ(ShownUtf8("a\xFF" "b \xCE\xBB \xC3"), "a\xEF\xBF\xBD" "b \xCE\xBB \xEF\xBF\xBD");
}

}  // namespace
}  // namespace kelvane
