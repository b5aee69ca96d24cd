#include "shell/project_file.h"

namespace kelvane {

bool SaveFile(Kelvane&, const std::string&) { return false; }
void OpenFile(Kelvane&, const std::string&) {}

}  // namespace kelvane
