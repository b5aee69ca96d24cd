#pragma once
// Commands that reach outside the program.
#include <string>

namespace kelvane {

struct Kelvane;

// The first line of the on-line message, or a text that tells why not.
std::string DownloadMessage(Kelvane& app);
void mnuEmail_Click(Kelvane& app);

}  // namespace kelvane
