#include "shell/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <random>

#include "shell/fd_streams.h"

namespace kelvane {

namespace fs = std::filesystem;

namespace {

UniqueFd CreateExclusively(const fs::path& path) {
  return UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
}

// A new file in `folder`; `temp` is its path. Nothing that is already there
// under a name tried, a link above all, is followed or overwritten.
UniqueFd CreateTemporary(const fs::path& folder, fs::path& temp) {
  temp = folder / kTemporaryFileName;
  if (UniqueFd fd = CreateExclusively(temp); fd || errno != EEXIST) return fd;
  try {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
      temp = folder / RandomTemporaryName(static_cast<unsigned>(random()));
      if (UniqueFd fd = CreateExclusively(temp); fd || errno != EEXIST) return fd;
    }
  } catch (const std::exception&) {
    // no source of random names: the save fails
  }
  return {};
}

// Makes the rename itself durable. Some file systems cannot flush a folder;
// the file is whole under one of its names either way.
void SyncFolder(const fs::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.get());
}

// The file a save replaces: `given`, or the file it links to.
fs::path SavedThrough(const fs::path& given) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(given, ec))) return given;
  fs::path linked = fs::canonical(given, ec);
  return ec ? given : linked;
}

}  // namespace

WriteError WriteFileSafely(const fs::path& given, const std::function<void(std::ostream&)>& write) {
  std::error_code ec;
  const fs::path target = SavedThrough(given);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return WriteError::NoFolder;
  const fs::file_status old = fs::status(target, ec);
  const bool replacing = fs::exists(old);
  if (replacing && !fs::is_regular_file(old)) return WriteError::NotAFile;
  // Renaming over a file needs no write permission on it; a file the user
  // made read-only must nevertheless keep its contents.
  if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none) return WriteError::ReadOnly;

  RemoveLeftoverTemporaries(folder);
  fs::path temp;
  UniqueFd fd = CreateTemporary(folder, temp);
  if (!fd) return WriteError::CannotCreate;
  LockTemporary(fd.get());  // without a lock, the age of its changes keeps it
  const auto fail = [&](WriteError e) {
    fd.Close();
    ::unlink(temp.c_str());
    return e;
  };
  bool ok = false;
  {
    FdWriteBuffer buffer(fd.get());
    std::ostream out(&buffer);
    try {
      write(out);
      out.flush();
      ok = static_cast<bool>(out);
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) return fail(WriteError::WriteFailed);
  if (replacing) ::fchmod(fd.get(), static_cast<mode_t>(old.permissions() & fs::perms::mask));
  // On the disk before it takes the old file's name.
  if (::fsync(fd.get()) != 0 || !fd.Close()) return fail(WriteError::WriteFailed);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(WriteError::CannotReplace);
  SyncFolder(folder);
  return WriteError::None;
}

std::string WriteErrorText(WriteError e) {
  switch (e) {
    case WriteError::None: return "it was saved";
    case WriteError::NoFolder: return "its folder does not exist";
    case WriteError::NotAFile: return "a folder or device of that name is in the way";
    case WriteError::ReadOnly: return "the file is read-only";
    case WriteError::CannotCreate: return "a new file cannot be created in its folder";
    case WriteError::WriteFailed: return "writing failed (the disk may be full)";
    case WriteError::CannotReplace: return "the old file cannot be replaced";
  }
  return "";
}

}  // namespace kelvane
