/*
 * Supplies the default random source and signature check. Each is a function-local static, built
 * on first use and shared by every Platform, so the pointers stay valid and nobody has to delete
 * them.
 */
#include "app/platform.h"

#include "platform/detached_signature.h"
#include "shell/product.h"

namespace kelvane {

namespace {
SystemRandom& DefaultRandom() {
  static SystemRandom random;
  return random;
}

SignatureCheck& PublisherSignature() {
  static DetachedSignature check(kPublisherKey);
  return check;
}
}  // namespace

Platform::Platform() : random(&DefaultRandom()), signatures(&PublisherSignature()) {}

}  // namespace kelvane
