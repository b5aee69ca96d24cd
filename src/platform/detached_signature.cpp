#include "platform/detached_signature.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "shell/fd_streams.h"

namespace kelvane {

namespace fs = std::filesystem;

namespace {

constexpr size_t kSignatureSize = 64;
// An updater is a few megabytes; a file far beyond that is not one, and is
// not read into memory whole.
constexpr size_t kMaxProgramSize = size_t{256} << 20;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The whole of a plain file of at most `maxSize` bytes, read from the one
// descriptor it was opened as. A link is not followed; a folder, a device or
// a FIFO is refused, and opening one never waits for a writer.
std::optional<std::string> ReadPlainFile(const fs::path& p, size_t maxSize) {
  const UniqueFd fd(::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<uintmax_t>(st.st_size) > maxSize) return std::nullopt;
  // A plain file never blocks; it is read as usual from here on.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {  // to the end as it is now: the file may have grown since fstat
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    if (bytes.size() + static_cast<size_t>(n) > maxSize) return std::nullopt;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

DetachedSignature::DetachedSignature(std::string_view publicKeyHex) {
  std::array<uint8_t, 32> key{};
  if (publicKeyHex.size() != 2 * key.size()) return;
  for (size_t i = 0; i < key.size(); ++i) {
    const int hi = HexDigit(publicKeyHex[2 * i]), lo = HexDigit(publicKeyHex[2 * i + 1]);
    if (hi < 0 || lo < 0) return;
    key[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  key_ = key;
}

fs::path DetachedSignature::SignaturePath(const fs::path& program) {
  fs::path p = program;
  p += ".sig";
  return p;
}

std::vector<fs::path> DetachedSignature::Companions(const fs::path& program) { return {SignaturePath(program)}; }

std::optional<std::string> DetachedSignature::SignedBytes(const fs::path& program) {
  if (!key_) return std::nullopt;
  const std::optional<std::string> signature = ReadPlainFile(SignaturePath(program), kSignatureSize);
  if (!signature || signature->size() != kSignatureSize) return std::nullopt;
  std::optional<std::string> message = ReadPlainFile(program, kMaxProgramSize);
  if (!message) return std::nullopt;

  const std::unique_ptr<EVP_PKEY, KeyFree> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key_->data(), key_->size()));
  const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!key || !context) return std::nullopt;
  if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
  if (EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                       reinterpret_cast<const unsigned char*>(message->data()), message->size()) != 1)
    return std::nullopt;
  return message;
}

}  // namespace kelvane
