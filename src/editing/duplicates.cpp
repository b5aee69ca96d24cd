#include "editing/duplicates.h"

namespace kelvane {

void mnuDuplicateObject_Click(Kelvane&) {}

}  // namespace kelvane
