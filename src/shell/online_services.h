#pragma once
// Commands that reach outside the program: the on-line message, mailing the
// project to the author, and the forum and help pages. Each traps its own
// failures, tells of them in words of its own and leaves the program running.
#include <cstddef>
#include <string>

namespace kelvane {

struct Kelvane;

// The message is one line; a longer download is not the message file.
inline constexpr size_t kMessageFileCap = 16 * 1024;

// The first line of the on-line message, or a text that tells why not. The
// download replaces "kelvanemessage.txt" in the program folder only when it
// succeeded; after a failure no older file is read.
std::string DownloadMessage(Kelvane& app);
// Saves the model as the project "email", puts that file on the clipboard
// and opens a mail to the author.
void mnuEmail_Click(Kelvane& app);
void mnuForums_Click(Kelvane& app);
void mnuOnlineHelp_Click(Kelvane& app);

}  // namespace kelvane
