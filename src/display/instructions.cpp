#include "display/instructions.h"

namespace kelvane {

void DisplayOnscreenInstructions(Kelvane&) {}

}  // namespace kelvane
