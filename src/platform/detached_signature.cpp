#include "platform/detached_signature.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <string>

namespace kelvane {

namespace fs = std::filesystem;

namespace {

constexpr size_t kSignatureSize = 64;
// An updater is a few megabytes; a file far beyond that is not one, and is
// not read into memory whole.
constexpr uintmax_t kMaxProgramSize = uintmax_t{256} << 20;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The whole of a plain file of at most `maxSize` bytes. A folder, a device
// or a pipe (which could block the read for ever) is refused.
std::optional<std::string> ReadPlainFile(const fs::path& p, uintmax_t maxSize) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  const uintmax_t size = fs::file_size(p, ec);
  if (ec || size > maxSize) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;  // the file changed while it was read
  return bytes;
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

bool DetachedSignature::Verify(const fs::path& program) {
  if (!key_) return false;
  const std::optional<std::string> signature = ReadPlainFile(SignaturePath(program), kSignatureSize);
  if (!signature || signature->size() != kSignatureSize) return false;
  const std::optional<std::string> message = ReadPlainFile(program, kMaxProgramSize);
  if (!message) return false;

  const std::unique_ptr<EVP_PKEY, KeyFree> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key_->data(), key_->size()));
  const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!key || !context) return false;
  if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                          reinterpret_cast<const unsigned char*>(message->data()), message->size()) == 1;
}

}  // namespace kelvane
