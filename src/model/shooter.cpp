#include "model/shooter.h"

namespace kelvane {

void mnuFire_Click(Kelvane&) {}

}  // namespace kelvane
