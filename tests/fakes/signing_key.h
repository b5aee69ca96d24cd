#pragma once
// An Ed25519 key pair made afresh for a test, to sign stand-in programs the
// way the publisher signs the updater.
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "fakes/temp_folder.h"
#include "platform/detached_signature.h"

namespace kelvane::testing {

class SigningKey {
 public:
  SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
    if (!key_) throw std::runtime_error("no Ed25519 key");
  }
  SigningKey(const SigningKey&) = delete;
  SigningKey& operator=(const SigningKey&) = delete;

  // The public key as the program is configured with it: 64 hex digits.
  std::string PublicKeyHex() const {
    unsigned char raw[32];
    size_t size = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key_.get(), raw, &size) != 1 || size != sizeof raw)
      throw std::runtime_error("no public key");
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : raw) hex += {digits[b >> 4], digits[b & 15]};
    return hex;
  }

  // The 64 bytes of the signature of `message`.
  std::string Sign(const std::string& message) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(64, '\0');
    size_t size = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
      throw std::runtime_error("signing failed");
    return signature;
  }

  // Writes a stand-in program with `contents` and its signature beside it.
  void WriteSigned(const std::filesystem::path& program, const std::string& contents) const {
    WriteBytes(program, contents);
    WriteBytes(DetachedSignature::SignaturePath(program), Sign(contents));
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

}  // namespace kelvane::testing
