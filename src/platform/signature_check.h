#pragma once
// Whether a program file comes from the product's publisher, checked before
// the program is started.
#include <filesystem>
#include <vector>

namespace kelvane {

class SignatureCheck {
 public:
  virtual ~SignatureCheck() = default;
  // True only when `program` carries a valid signature of the publisher.
  virtual bool Verify(const std::filesystem::path& program) = 0;
  // The files beside `program` that hold its signature, which must move
  // with it when it is renamed; none when the signature is inside it.
  virtual std::vector<std::filesystem::path> Companions(const std::filesystem::path& program) = 0;
};

}  // namespace kelvane
