#include "shell/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kelvane {
namespace {

struct Line {
  std::string text;
  bool cut;
  bool operator==(const Line&) const = default;
  friend void PrintTo(const Line& l, std::ostream* os) { *os << '"' << l.text.substr(0, 40) << (l.cut ? "\" cut" : "\""); }
};

std::vector<Line> ReadAll(const std::string& input, size_t maxLine) {
  std::istringstream in(input);
  LineReader reader(in, maxLine);
  std::vector<Line> lines;
  std::string_view line;
  while (reader.Next(line)) lines.push_back({std::string(line), reader.Cut()});
  return lines;
}

TEST(LineReader, SplitsAtEveryLineEnd) {
  EXPECT_EQ(ReadAll("a\r\nb\nc\r\n", 100), (std::vector<Line>{{"a", false}, {"b", false}, {"c", false}}));
  EXPECT_EQ(ReadAll("a\r\n\r\nlast", 100), (std::vector<Line>{{"a", false}, {"", false}, {"last", false}}));
  EXPECT_EQ(ReadAll("", 100), std::vector<Line>{});
  EXPECT_EQ(ReadAll("\r\n", 100), (std::vector<Line>{{"", false}}));
  EXPECT_EQ(ReadAll("x\r", 100), (std::vector<Line>{{"x", false}}));
  // A lone CR ends a line too, as it did for the program's first readers.
  EXPECT_EQ(ReadAll("a\rb\r\nc\n\rd\r\r\ne", 100),
            (std::vector<Line>{{"a", false}, {"b", false}, {"c", false}, {"", false}, {"d", false}, {"", false},
                               {"e", false}}));
}

// A UTF-8 byte-order mark at the start of the stream is no part of the
// first line, nor of the line's length; one anywhere else is text.
TEST(LineReader, PassesOverALeadingByteOrderMark) {
  const std::string mark = "\xEF\xBB\xBF";
  EXPECT_EQ(ReadAll(mark + "a\r\nb", 100), (std::vector<Line>{{"a", false}, {"b", false}}));
  EXPECT_EQ(ReadAll(mark, 100), std::vector<Line>{});
  EXPECT_EQ(ReadAll(mark + "\r\n", 100), (std::vector<Line>{{"", false}}));
  EXPECT_EQ(ReadAll(mark + "12345\r\n", 5), (std::vector<Line>{{"12345", false}}));
  EXPECT_EQ(ReadAll(mark + mark + "a", 100), (std::vector<Line>{{mark + "a", false}}));
  EXPECT_EQ(ReadAll("a\r\n" + mark + "b", 100), (std::vector<Line>{{"a", false}, {mark + "b", false}}));
  EXPECT_EQ(ReadAll("\xEF\xBB" "a", 100), (std::vector<Line>{{"\xEF\xBB" "a", false}}));
  EXPECT_EQ(ReadAll("\xEF\xBB", 100), (std::vector<Line>{{"\xEF\xBB", false}}));
}

TEST(LineReader, CutsLinesOverTheLimitAndGoesOn) {
  EXPECT_EQ(ReadAll("12345\r\n123456\r\nab", 5),
            (std::vector<Line>{{"12345", false}, {"12345", true}, {"ab", false}}));
  EXPECT_EQ(ReadAll("123456789", 4), (std::vector<Line>{{"1234", true}}));
  EXPECT_EQ(ReadAll("123456\r\nab\r12345\rcd", 5),
            (std::vector<Line>{{"12345", true}, {"ab", false}, {"12345", false}, {"cd", false}}));
}

// Lines far longer than the reader's buffer, and many lines that straddle
// its refills, come out whole.
TEST(LineReader, LongInputsAcrossBufferRefills) {
  const std::string huge(300000, 'x');
  EXPECT_EQ(ReadAll(huge + "\nend\n", 10), (std::vector<Line>{{huge.substr(0, 10), true}, {"end", false}}));
  std::string many;
  std::vector<Line> expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = std::to_string(i) + std::string(i % 37, '-');
    many += text + "\r\n";
    expected.push_back({text, false});
  }
  EXPECT_EQ(ReadAll(many, 64), expected);
  std::string lone = many;  // each CR now ends a line, also the ones at the end of a refill
  std::erase(lone, '\n');
  EXPECT_EQ(ReadAll(lone, 64), expected);
  EXPECT_EQ(ReadAll(huge + "\rend", 10), (std::vector<Line>{{huge.substr(0, 10), true}, {"end", false}}));
  EXPECT_EQ(ReadAll(huge + "\r\n", huge.size()), (std::vector<Line>{{huge, false}}));
}

}  // namespace
}  // namespace kelvane
