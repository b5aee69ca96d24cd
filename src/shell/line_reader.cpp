#include "shell/line_reader.h"

#include <algorithm>
#include <cstring>

namespace kelvane {

namespace {

constexpr size_t kChunk = size_t{1} << 16;

// The offset of the first CR or LF in p[0, n), or n when there is none.
// The search looks for LF first, as most lines end in one, and through
// windows that double, so that a file without a single LF (or CR) costs no
// more than a scan of each line twice.
size_t FindLineEnd(const char* p, size_t n) {
  for (size_t from = 0, w = 256; from < n; from += w, w *= 2) {
    const char* q = p + from;
    const size_t m = std::min(w, n - from);
    const void* lf = std::memchr(q, '\n', m);
    const size_t upto = lf ? static_cast<size_t>(static_cast<const char*>(lf) - q) : m;
    if (const void* cr = std::memchr(q, '\r', upto)) return from + static_cast<size_t>(static_cast<const char*>(cr) - q);
    if (lf) return from + upto;
  }
  return n;
}

}  // namespace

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
  const size_t most = maxLine_ + 1 + kChunk;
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

void LineReader::EndLine(size_t at) {
  afterCr_ = buffer_[begin_ + at] == '\r';
  begin_ += at + 1;
}

void LineReader::SkipByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  while (end_ - begin_ < kMark.size() && Fill()) {
  }
  if (std::string_view(buffer_.get() + begin_, std::min(end_ - begin_, kMark.size())) == kMark) begin_ += kMark.size();
}

bool LineReader::Next(std::string_view& line) {
  cut_ = false;
  if (atStart_) {
    atStart_ = false;
    SkipByteOrderMark();
  }
  if (afterCr_) {
    afterCr_ = false;
    if (begin_ < end_ || Fill()) {
      if (buffer_[begin_] == '\n') ++begin_;
    }
  }
  size_t scanned = 0;  // bytes after begin_ known to hold no line end
  for (;;) {
    const size_t avail = end_ - begin_;
    // A line of maxLine_ bytes has its line end at offset maxLine_.
    const size_t limit = std::min(avail, maxLine_ + 1);
    if (scanned < limit) {
      const char* start = buffer_.get() + begin_;
      const size_t at = scanned + FindLineEnd(start + scanned, limit - scanned);
      if (at < limit) {
        line = std::string_view(start, at);
        EndLine(at);
        return true;
      }
      scanned = limit;
    }
    if (avail > maxLine_) break;
    if (!Fill()) {
      if (end_ == begin_) return false;
      // The last line has no line end.
      line = std::string_view(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      return true;
    }
  }
  cut_ = true;
  Compact();
  SkipRestOfLine();
  line = std::string_view(buffer_.get(), maxLine_);
  return true;
}

// Keeps the line's first maxLine_ bytes at the front and passes over the
// rest of it, reading only into the space behind the kept bytes.
void LineReader::SkipRestOfLine() {
  for (;;) {
    const size_t at = FindLineEnd(buffer_.get() + maxLine_, end_ - maxLine_);
    if (maxLine_ + at < end_) {
      afterCr_ = buffer_[maxLine_ + at] == '\r';
      const size_t after = maxLine_ + at + 1;
      std::memmove(buffer_.get() + maxLine_, buffer_.get() + after, end_ - after);
      end_ = maxLine_ + (end_ - after);
      break;
    }
    end_ = maxLine_;
    if (!in_) break;
    in_.read(buffer_.get() + end_, static_cast<std::streamsize>(size_ - end_));
    const size_t got = static_cast<size_t>(in_.gcount());
    if (got == 0) break;
    end_ += got;
  }
  begin_ = maxLine_;
}

}  // namespace kelvane
