#include "shell/line_reader.h"

#include <algorithm>
#include <cstring>

namespace kelvane {

namespace {
constexpr size_t kChunk = size_t{1} << 16;
}  // namespace

std::string_view LineReader::Take(const char* s, size_t len) {
  if (len > 0 && s[len - 1] == '\r') --len;
  if (len > maxLine_) {
    len = maxLine_;
    cut_ = true;
  }
  return std::string_view(s, len);
}

LineReader::LineReader(std::istream& in, size_t maxLine)
    : in_(in), maxLine_(std::max<size_t>(maxLine, 1)), buffer_(new char[kChunk]), size_(kChunk) {}

void LineReader::Compact() {
  if (begin_ == 0) return;
  std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
}

bool LineReader::Fill() {
  Compact();
  // The buffer grows only for long lines, up to the limit and a chunk.
  const size_t most = maxLine_ + 2 + kChunk;
  if (end_ == size_ && size_ < most) {
    const size_t grown = std::min(2 * size_, most);
    std::unique_ptr<char[]> bigger(new char[grown]);
    std::memcpy(bigger.get(), buffer_.get(), end_);
    buffer_ = std::move(bigger);
    size_ = grown;
  }
  if (!in_ || end_ == size_) return false;
  in_.read(buffer_.get() + end_, static_cast<std::streamsize>(size_ - end_));
  const size_t got = static_cast<size_t>(in_.gcount());
  end_ += got;
  return got > 0;
}

bool LineReader::Next(std::string_view& line) {
  cut_ = false;
  size_t scanned = 0;  // bytes after begin_ known to hold no LF
  for (;;) {
    const size_t avail = end_ - begin_;
    // A line of maxLine_ bytes and a CR has its LF at offset maxLine_ + 1.
    const size_t limit = std::min(avail, maxLine_ + 2);
    if (scanned < limit) {
      const char* start = buffer_.get() + begin_;
      if (const void* lf = std::memchr(start + scanned, '\n', limit - scanned)) {
        const size_t len = static_cast<size_t>(static_cast<const char*>(lf) - start);
        begin_ += len + 1;
        line = Take(start, len);
        return true;
      }
      scanned = limit;
    }
    if (avail > maxLine_ + 1) break;
    if (!Fill()) {
      if (end_ == begin_) return false;
      // The last line has no line end.
      const char* start = buffer_.get() + begin_;
      const size_t len = end_ - begin_;
      begin_ = end_;
      line = Take(start, len);
      return true;
    }
  }
  // Too long: keep its first maxLine_ bytes at the front and pass over the
  // rest of it, reading only into the space behind the kept bytes.
  cut_ = true;
  Compact();
  size_t pos = maxLine_;
  for (;;) {
    if (const void* lf = std::memchr(buffer_.get() + pos, '\n', end_ - pos)) {
      const size_t after = static_cast<size_t>(static_cast<const char*>(lf) - buffer_.get()) + 1;
      const size_t rest = end_ - after;
      std::memmove(buffer_.get() + maxLine_, buffer_.get() + after, rest);
      end_ = maxLine_ + rest;
      break;
    }
    end_ = maxLine_;
    pos = maxLine_;
    if (!in_) break;
    in_.read(buffer_.get() + end_, static_cast<std::streamsize>(size_ - end_));
    const size_t got = static_cast<size_t>(in_.gcount());
    if (got == 0) break;
    end_ += got;
  }
  begin_ = maxLine_;
  line = std::string_view(buffer_.get(), maxLine_);
  return true;
}

}  // namespace kelvane
