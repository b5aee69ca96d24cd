#pragma once
// Reads a text stream line by line through a buffer of its own. A line ends
// at CR LF, LF, a lone CR or the end of the stream; its line end is not
// part of it. A line longer than the limit is cut: its first `maxLine`
// bytes are given and the rest is passed over, so a damaged file cannot
// make the reader hold more than the limit. The buffer grows to the limit
// only for lines that need it. A UTF-8 byte-order mark at the start of the
// stream is passed over, as many editors write one.
#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace kelvane {

class LineReader {
 public:
  explicit LineReader(std::istream& in, size_t maxLine = size_t{1} << 20);

  // The next line, valid until the next call; false at the end of the stream.
  bool Next(std::string_view& line);
  // True when the line given last was longer than the limit and was cut.
  bool Cut() const { return cut_; }

 private:
  void EndLine(size_t at);  // the line end lies at begin_ + at
  void SkipRestOfLine();    // after the first maxLine_ bytes of a long line
  void Compact();           // moves the unread bytes to the front
  bool Fill();              // reads more after the unread bytes; false when nothing came
  void SkipByteOrderMark();

  std::istream& in_;
  size_t maxLine_;
  std::unique_ptr<char[]> buffer_;  // not cleared: only bytes read are looked at
  size_t size_;
  size_t begin_ = 0, end_ = 0;  // the unread bytes
  bool cut_ = false;
  bool afterCr_ = false;  // the last line ended in CR: a LF next belongs to it
  bool atStart_ = true;   // nothing has been read yet
};

}  // namespace kelvane
