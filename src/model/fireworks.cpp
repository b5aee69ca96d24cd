#include "model/fireworks.h"

namespace kelvane {

void timerFireWorks_Timer(Kelvane&) {}

}  // namespace kelvane
