#pragma once
// Replacing a file without ever losing it: the new contents go to a
// temporary file in the same folder, which is flushed to the disk and then
// renamed over the old file, and the folder is flushed after it. On any
// failure the old file stays as it was; after a power loss the name holds
// either the old file or the new one, whole.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace kelvane {

enum class WriteError { None, NoFolder, NotAFile, ReadOnly, CannotCreate, WriteFailed, CannotReplace };

// The name the temporary file is tried under first. It is short, so that
// the longest file name of a folder can still be written, and hidden, so
// that no listing shows it. It is created only when nothing is there, never
// through a link; when the name is taken, random names are tried.
inline constexpr const char* kTemporaryFileName = ".kelvane.tmp";

// Writes `target` with what `write` puts into the stream.
WriteError WriteFileSafely(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
// The reason, as the end of a sentence for the user.
std::string WriteErrorText(WriteError e);

}  // namespace kelvane
