#include "shell/online_services.h"

namespace kelvane {

std::string DownloadMessage(Kelvane&) { return {}; }
void mnuEmail_Click(Kelvane&) {}

}  // namespace kelvane
