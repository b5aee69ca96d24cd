#pragma once
// Whether a program file comes from the product's publisher, checked before
// the program is started.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

class SignatureCheck {
 public:
  virtual ~SignatureCheck() = default;
  // The bytes of `program` when they carry a valid signature of the
  // publisher, nothing otherwise. Each file is opened once and read from
  // that descriptor, so the bytes returned are the ones that were checked;
  // a link, or anything but a plain file, is refused without waiting on it.
  virtual std::optional<std::string> SignedBytes(const std::filesystem::path& program) = 0;
  bool Verify(const std::filesystem::path& program) { return SignedBytes(program).has_value(); }
  // The files beside `program` that hold its signature, which must move
  // with it when it is renamed; none when the signature is inside it.
  virtual std::vector<std::filesystem::path> Companions(const std::filesystem::path& program) = 0;
};

}  // namespace kelvane
