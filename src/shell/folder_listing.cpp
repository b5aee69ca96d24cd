/*
 * Walks one folder without descending into it, filters the entries as it goes and sorts the names
 * once at the end.
 */
#include "shell/folder_listing.h"

#include <algorithm>

#include "shell/name_order.h"
#include "shell/project_name.h"

namespace kelvane {

namespace fs = std::filesystem;

FolderListing ListPlainFiles(const fs::path& folder) {
  FolderListing listing;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) {
    listing.unreadable = ec != std::errc::no_such_file_or_directory;
    return listing;
  }
  for (; it != end; it.increment(ec)) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped; its separate error code keeps it from marking
    // the whole listing unreadable.
    if (!it->is_regular_file(typeError)) continue;
    std::string name = Utf8FromPath(it->path().filename());
    if (!name.empty() && name[0] != '.') listing.names.push_back(std::move(name));
  }
  // increment() leaves the iterator at its end on an error.
  if (ec) listing.unreadable = true;
  std::sort(listing.names.begin(), listing.names.end(), NameBefore);
  return listing;
}

}  // namespace kelvane
