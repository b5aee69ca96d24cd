#include "app/platform.h"

namespace kelvane {

namespace {
SystemRandom& DefaultRandom() {
  static SystemRandom random;
  return random;
}
}  // namespace

Platform::Platform() : random(&DefaultRandom()) {}

}  // namespace kelvane
