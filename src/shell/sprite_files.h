#pragma once
// The sprites of the folder "sprites" in the program folder: one list entry,
// one picture and one thumbnail per picture file.
#include <filesystem>
#include <string>
#include <vector>

namespace kelvane {

struct Kelvane;

// The names of the plain files in the folder, sorted by name. A name that
// holds the project file's field separator " : " is left out: a node that
// carried it would break its line of every project saved with it.
std::vector<std::string> SpriteFileNames(const std::filesystem::path& folder);

// Appends every sprite file that loads as a picture to the sprite list,
// after "<none>", with its picture (the next of the platform's sprite
// pictures) and its thumbnail, 50 twips after the one before; a file that
// is not a picture is passed over, so that list entry i, picture i and
// thumbnail i always stay one sprite. Then chooses "<none>" and gives the
// browser's scroll bar one position per sprite.
void LoadSprites(Kelvane& app);

}  // namespace kelvane
