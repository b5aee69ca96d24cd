#include "shell/updater_replacement.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <string>

namespace kelvane {

namespace fs = std::filesystem;

namespace {

// The names tried for an old file moved aside, before the replacement gives up.
constexpr int kAsideNames = 100;

}  // namespace

bool NameTaken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

bool UpdaterReplacement::Rename(const fs::path& from, const fs::path& to) {
  // Fails when `to` exists, instead of replacing it.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) return false;
  done_.emplace_back(from, to);
  return true;
}

bool UpdaterReplacement::MoveAside(const fs::path& file) {
  for (int i = 1; i <= kAsideNames; ++i) {
    fs::path aside = file;
    aside += i == 1 ? std::string(".old") : ".old" + std::to_string(i);
    if (Rename(file, aside)) {
      aside_.push_back(aside);
      return true;
    }
    if (errno != EEXIST) return false;  // a file of that name is not ours: try the next
  }
  return false;
}

bool UpdaterReplacement::Replace(const std::vector<Move>& moves) {
  for (const auto& [from, to] : moves) {
    if (NameTaken(to) && !MoveAside(to)) {
      Undo();
      return false;
    }
  }
  for (const auto& [from, to] : moves) {
    if (!Rename(from, to)) {
      Undo();
      return false;
    }
  }
  return true;
}

void UpdaterReplacement::Keep() {
  std::error_code ec;
  for (const fs::path& old : aside_) fs::remove(old, ec);
  aside_.clear();
  done_.clear();
}

void UpdaterReplacement::Undo() {
  for (auto it = done_.rbegin(); it != done_.rend(); ++it)
    ::renameat2(AT_FDCWD, it->second.c_str(), AT_FDCWD, it->first.c_str(), RENAME_NOREPLACE);
  done_.clear();
  aside_.clear();
}

}  // namespace kelvane
