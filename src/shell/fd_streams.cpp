/*
 * Moves bytes between standard streams and raw descriptors. Reading serves what the buffer still
 * holds before it calls read(2); writing gathers small pieces and passes them on when the buffer
 * fills or the stream is flushed. Neither buffer closes its descriptor, and the write buffer does
 * not flush when destroyed, so flush the stream before its UniqueFd closes.
 */
#include "shell/fd_streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kelvane {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

UniqueFd::~UniqueFd() { Close(); }

bool UniqueFd::Close() {
  if (fd_ < 0) return true;
  // Not retried on EINTR: on Linux the descriptor is gone either way.
  return ::close(std::exchange(fd_, -1)) == 0;
}

// Gives 0 both at the end of the file and on an error; failed_ tells the two apart.
long FdReadBuffer::ReadSome(char* s, size_t count) {
  for (;;) {
    const ssize_t n = ::read(fd_, s, count);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) {
      failed_ = true;
      return 0;
    }
  }
}

FdReadBuffer::int_type FdReadBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const long n = ReadSome(buf_, sizeof buf_);
  if (n <= 0) return traits_type::eof();
  setg(buf_, buf_, buf_ + n);
  return traits_type::to_int_type(buf_[0]);
}

// Large reads go straight into the caller's memory.
std::streamsize FdReadBuffer::xsgetn(char* s, std::streamsize count) {
  std::streamsize done = std::min<std::streamsize>(count, egptr() - gptr());
  if (done > 0) {  // before the first read there is no buffer at all
    std::memcpy(s, gptr(), static_cast<size_t>(done));
    gbump(static_cast<int>(done));
  }
  // The buffer is used up by now, so reading past it keeps the bytes in order.
  while (done < count) {
    const long n = ReadSome(s + done, static_cast<size_t>(count - done));
    if (n <= 0) break;
    done += n;
  }
  return done;
}

bool FdWriteBuffer::WriteAll(const char* s, size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd_, s, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write(2) may take only part of the bytes; the rest is offered again.
    s += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

bool FdWriteBuffer::Drain() {
  const bool ok = WriteAll(pbase(), static_cast<size_t>(pptr() - pbase()));
  setp(buf_, buf_ + sizeof buf_);
  return ok;
}

FdWriteBuffer::int_type FdWriteBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FdWriteBuffer::xsputn(const char* s, std::streamsize count) {
  // A piece that would exactly fill the free space also goes straight out, after the buffered
  // bytes so that the order holds.
  if (count < epptr() - pptr()) {
    std::memcpy(pptr(), s, static_cast<size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  if (!Drain() || !WriteAll(s, static_cast<size_t>(count))) return 0;
  return count;
}

int FdWriteBuffer::sync() { return Drain() ? 0 : -1; }

}  // namespace kelvane
