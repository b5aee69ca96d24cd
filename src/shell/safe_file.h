#pragma once
// Replacing a file without ever losing it: the new contents go to a
// temporary file in the same folder, which is renamed over the old file
// only once it is complete. On any failure the old file stays as it was.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace kelvane {

enum class WriteError { None, NoFolder, NotAFile, ReadOnly, CannotCreate, WriteFailed, CannotReplace };

// Writes `target` with what `write` puts into the stream.
WriteError WriteFileSafely(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
// The reason, as the end of a sentence for the user.
std::string WriteErrorText(WriteError e);

}  // namespace kelvane
