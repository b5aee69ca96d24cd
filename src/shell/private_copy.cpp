#include "shell/private_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>

#include "shell/fd_streams.h"

namespace kelvane {

namespace fs = std::filesystem;

std::optional<fs::path> WritePrivateCopy(std::string_view bytes, const std::string& name) {
  std::error_code ec;
  const fs::path temp = fs::absolute(fs::temp_directory_path(ec), ec);
  if (ec) return std::nullopt;
  // mkdtemp makes a folder of mode 0700 under a name nobody had.
  std::string folder = (temp / "kelvane-update-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return std::nullopt;
  const fs::path copy = fs::path(folder) / name;
  UniqueFd fd(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
  bool written = false;
  if (fd && ::fchmod(fd.get(), 0700) == 0) {  // whatever the umask
    FdWriteBuffer buffer(fd.get());
    std::ostream out(&buffer);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    written = out.good();
  }
  // Closed before it starts: a program still open for writing cannot run.
  if (!fd.Close() || !written) {
    RemovePrivateCopy(copy);
    return std::nullopt;
  }
  return copy;
}

void RemovePrivateCopy(const fs::path& copy) {
  std::error_code ec;
  fs::remove(copy, ec);
  fs::remove(copy.parent_path(), ec);  // only when empty
}

}  // namespace kelvane
