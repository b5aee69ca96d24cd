#include "shell/project_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "app/kelvane.h"
#include "shell/name_order.h"
#include "shell/project_name.h"

namespace kelvane {

namespace {

constexpr int kMostNames = 100;

// Renames `from` to `to` unless something is there already: 0, or the
// error (EEXIST when `to` is taken).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  // A file system that cannot rename so: a second name, then the first one
  // removed. A link is given the name itself, not what it names.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

void ListInPlaceOf(ListBox& list, const std::string& name, const std::string& moved) {
  std::vector<std::string>& items = list.Items;
  if (const auto old = std::find(items.begin(), items.end(), name); old != items.end()) {
    const int at = static_cast<int>(old - items.begin());
    items.erase(old);
    if (list.ListIndex == at)
      list.ListIndex = -1;  // the edit text keeps the name
    else if (list.ListIndex > at)
      --list.ListIndex;
  }
  const auto place = std::find_if(items.begin(), items.end(), [&](const std::string& s) { return NameBefore(moved, s); });
  const int at = static_cast<int>(place - items.begin());
  items.insert(place, moved);
  if (list.ListIndex >= at) ++list.ListIndex;
}

}  // namespace

std::optional<std::string> MoveProjectAside(Kelvane& app, const std::string& name) {
  const std::filesystem::path from = ProjectPath(app, name);
  for (int n = 1; n <= kMostNames; ++n) {
    const std::string moved = name + (n == 1 ? " (unreadable)" : " (unreadable " + std::to_string(n) + ")");
    const int e = RenameWithoutReplacing(from, ProjectPath(app, moved));
    if (e == 0) {
      ListInPlaceOf(app.ui.lstSaved, name, moved);
      return moved;
    }
    if (e != EEXIST) break;
  }
  return std::nullopt;
}

}  // namespace kelvane
