#pragma once
// The sprites of the folder "sprites" in the program folder: one list entry,
// one picture and one thumbnail per picture file.
#include <filesystem>
#include <string>
#include <vector>

namespace kelvane {

struct Kelvane;

struct SpriteFiles {
  std::vector<std::string> names;  // sorted by name
  // Files left out because a project file cannot keep their names (a
  // separator, a line break, bytes that are not UTF-8): a node carrying one
  // would lose its sprite, or break its line, at the next save and open.
  std::vector<std::string> unusable;
  bool unreadable = false;  // the folder is there but could not be read
};

// The plain files in the folder, hidden ones left out.
SpriteFiles ListSpriteFiles(const std::filesystem::path& folder);

// Appends every sprite file that loads as a picture to the sprite list,
// after "<none>", with its picture (the next of the platform's sprite
// pictures) and its thumbnail, 50 twips after the one before; a file that
// is not a picture is passed over, so that list entry i, picture i and
// thumbnail i always stay one sprite. Then chooses "<none>" and gives the
// browser's scroll bar one position per sprite. A folder that cannot be
// read and files whose names cannot be used are reported in one message.
void LoadSprites(Kelvane& app);

}  // namespace kelvane
