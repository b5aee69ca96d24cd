#pragma once
// The plain files of a folder, as the project list and the sprite list
// show them.
#include <filesystem>
#include <string>
#include <vector>

namespace kelvane {

struct FolderListing {
  std::vector<std::string> names;  // sorted by NameBefore
  // The folder is there but could not be read (or not to its end).
  bool unreadable = false;
};

// The names of the plain files in `folder` (a link to one counts), without
// hidden ones (a name that begins with "."), as desktop programs on Linux
// leave them out. A missing folder lists nothing and is not unreadable.
FolderListing ListPlainFiles(const std::filesystem::path& folder);

}  // namespace kelvane
