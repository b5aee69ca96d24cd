#pragma once
// The signature of a program as a file beside it, "<program>.sig": the 64
// bytes of an Ed25519 signature of the program file's bytes, checked with
// OpenSSL against the publisher's public key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/signature_check.h"

namespace kelvane {

class DetachedSignature : public SignatureCheck {
 public:
  // `publicKeyHex`: the 32 bytes of the Ed25519 public key as 64 hex
  // digits. A key of another form makes every check fail.
  explicit DetachedSignature(std::string_view publicKeyHex);

  std::optional<std::string> SignedBytes(const std::filesystem::path& program) override;
  std::vector<std::filesystem::path> Companions(const std::filesystem::path& program) override;

  static std::filesystem::path SignaturePath(const std::filesystem::path& program);

 private:
  std::optional<std::array<uint8_t, 32>> key_;
};

}  // namespace kelvane
