#pragma once
// The temporary files that saves write before they rename them over their
// target. A save that is killed leaves its temporary behind; the next save
// into the same folder removes such leftovers, but never one that a save,
// of this program or of another running copy of it, may still be writing.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvane {

// The name a temporary file is tried under first. It is short, so that the
// longest file name of a folder can still be written, and hidden, so that
// no listing shows it. When it is taken, names made by RandomTemporaryName
// are tried.
inline constexpr const char* kTemporaryFileName = ".kelvane.tmp";
// ".kelvane-" and eight lower-case hexadecimal digits, then ".tmp".
std::string RandomTemporaryName(unsigned number);
// True for exactly the names above.
bool IsTemporaryFileName(std::string_view name);

// A save holds its temporary under this lock from its creation until it is
// closed; false when the lock cannot be had.
bool LockTemporary(int fd);

// A leftover must be this old (by its last change) before it is removed:
// it covers the moments before a save takes its lock and between closing
// its temporary and renaming it, and file systems whose locks do not reach
// other machines.
inline constexpr std::time_t kLeftoverAge = 5 * 60;

// Removes from `folder` every plain file under a temporary's name that has
// not changed for kLeftoverAge and that no save holds under its lock. Links
// (never followed), folders and every other name stay; so does whatever
// cannot be checked.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace kelvane
