#pragma once
// Replacing a file without ever losing it: the new contents go to a
// temporary file in the same folder, which is flushed to the disk and then
// renamed over the old file, and the folder is flushed after it. On any
// failure the old file stays as it was; after a power loss the name holds
// either the old file or the new one, whole.
//
// The new file keeps the permission bits of the file it replaces; a file
// that was not there gets the default ones (0666 less the umask). A name
// that is a link to a file is saved through: the file the link names gets
// the new contents (and keeps its own bits), the link stays as it was. A
// link that names no file is replaced by the new file.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include "shell/temporary_files.h"

namespace kelvane {

enum class WriteError { None, NoFolder, NotAFile, ReadOnly, CannotCreate, WriteFailed, CannotReplace };

// Writes `target` with what `write` puts into the stream. The temporary
// file (see temporary_files.h) is created only where nothing is, never
// through a link; leftovers of killed saves in its folder are removed first.
WriteError WriteFileSafely(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
// The reason, as the end of a sentence for the user.
std::string WriteErrorText(WriteError e);

}  // namespace kelvane
