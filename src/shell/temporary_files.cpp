#include "shell/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "shell/fd_streams.h"

namespace kelvane {

namespace {

constexpr std::string_view kRandomPrefix = ".kelvane-", kRandomSuffix = ".tmp";
constexpr size_t kRandomDigits = 8;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes the leftover `name` of the open folder `dir` when it passes every
// test: a plain file by its name (a link is not followed), old enough, not
// locked, and still the same file when it is removed.
void RemoveIfLeftOver(int dir, const char* name, std::time_t now) {
  struct stat named {};
  if (::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
  if (now - named.st_mtime < kLeftoverAge) return;
  UniqueFd fd(::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return;
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !SameFile(opened, named)) return;
  if (now - opened.st_mtime < kLeftoverAge) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a save is writing it
  if (::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(opened, named)) return;
  ::unlinkat(dir, name, 0);
}

}  // namespace

std::string RandomTemporaryName(unsigned number) {
  char name[32];
  std::snprintf(name, sizeof name, ".kelvane-%08x.tmp", number);
  return name;
}

bool IsTemporaryFileName(std::string_view name) {
  if (name == kTemporaryFileName) return true;
  if (name.size() != kRandomPrefix.size() + kRandomDigits + kRandomSuffix.size()) return false;
  if (!name.starts_with(kRandomPrefix) || !name.ends_with(kRandomSuffix)) return false;
  for (const char c : name.substr(kRandomPrefix.size(), kRandomDigits))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool LockTemporary(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return;
  // The listing gets a descriptor of its own; `dir` stays for the tests.
  DIR* listing = ::fdopendir(::fcntl(dir.get(), F_DUPFD_CLOEXEC, 0));
  if (!listing) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing))
    if (IsTemporaryFileName(entry->d_name)) RemoveIfLeftOver(dir.get(), entry->d_name, now);
  ::closedir(listing);
}

}  // namespace kelvane
