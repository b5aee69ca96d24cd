#pragma once
// Files held by their descriptor and read or written through the standard
// streams, so that a file is checked and used as the one object it was
// opened as, never looked up again by its name.
#include <streambuf>
#include <utility>

namespace kelvane {

// Owns a file descriptor and closes it.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now; false when the system reports a failure (a write that was
  // still pending may have been lost).
  bool Close();

 private:
  int fd_ = -1;
};

// Reads a descriptor it does not own.
class FdReadBuffer : public std::streambuf {
 public:
  explicit FdReadBuffer(int fd) : fd_(fd) {}
  bool Failed() const { return failed_; }  // a read reported an error

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char* s, std::streamsize count) override;

 private:
  long ReadSome(char* s, size_t count);  // as read(2), retried when interrupted
  int fd_;
  bool failed_ = false;
  char buf_[1 << 16];
};

// Writes a descriptor it does not own; a failed write fails the stream.
class FdWriteBuffer : public std::streambuf {
 public:
  explicit FdWriteBuffer(int fd) : fd_(fd) { setp(buf_, buf_ + sizeof buf_); }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteAll(const char* s, size_t count);
  bool Drain();  // writes what is buffered
  int fd_;
  char buf_[1 << 16];
};

}  // namespace kelvane
