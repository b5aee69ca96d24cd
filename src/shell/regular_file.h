#pragma once
// Opening a file for reading only when it is a plain file: a FIFO, a
// device or a folder under a project's name must neither hang the program
// nor be read as a project.
#include <filesystem>

#include "shell/fd_streams.h"

namespace kelvane {

enum class OpenError { None, Missing, NotAFile, CannotOpen };

// Opens `path` (a link to a plain file counts as one). The type is checked
// before opening and again on the open file, and the file is opened without
// blocking, so that a FIFO put in its place in between cannot hang either.
OpenError OpenRegularFile(const std::filesystem::path& path, UniqueFd& fd);

}  // namespace kelvane
