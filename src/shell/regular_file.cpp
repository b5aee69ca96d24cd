/*
 * Checks what a path names, opens it, checks the open file again and hands the descriptor over as
 * the last step, so `fd` keeps what it held on every error.
 */
#include "shell/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace kelvane {

OpenError OpenRegularFile(const std::filesystem::path& path, UniqueFd& fd) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? OpenError::Missing : OpenError::CannotOpen;
  if (!S_ISREG(st.st_mode)) return OpenError::NotAFile;
  UniqueFd opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  // The file can vanish between the stat above and this open, which still counts as Missing.
  if (!opened) return errno == ENOENT ? OpenError::Missing : OpenError::CannotOpen;
  if (::fstat(opened.get(), &st) != 0) return OpenError::CannotOpen;
  if (!S_ISREG(st.st_mode)) return OpenError::NotAFile;
  // A plain file never blocks; reading it is as usual from here on.
  const int flags = ::fcntl(opened.get(), F_GETFL);
  if (flags >= 0) ::fcntl(opened.get(), F_SETFL, flags & ~O_NONBLOCK);
  fd = std::move(opened);
  return OpenError::None;
}

}  // namespace kelvane
