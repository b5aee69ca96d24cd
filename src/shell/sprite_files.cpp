/*
 * Lists the sprite folder, splits its files by whether a project file can keep their names,
 * reports what was left out and loads the rest. LoadSprites runs these steps in that order and
 * grows the sprite list and the thumbnails together, relying on both already holding their entry
 * 0.
 */
#include "shell/sprite_files.h"

#include "app/kelvane.h"
#include "numbers/rounding.h"
#include "shell/folder_listing.h"
#include "shell/product.h"
#include "shell/project_format.h"
#include "shell/project_name.h"
#include "shell/windows1252.h"

namespace kelvane {

namespace fs = std::filesystem;

namespace {

void TellAboutSpriteFiles(Kelvane& app, const SpriteFiles& files) {
  std::string text;
  if (files.unreadable) text = "The sprite folder \"sprites\" could not be read, so its sprites are not listed.";
  if (!files.unusable.empty()) {
    if (!text.empty()) text += "\n\n";
    text += files.unusable.size() == 1 ? "This sprite file is not listed because a project file cannot keep its name:"
                                       : "These sprite files are not listed because a project file cannot keep their "
                                         "names:";
    for (const std::string& name : files.unusable) text += "\n" + ShownUtf8(name);
  }
  if (!text.empty()) app.platform.dialogs->MsgBox(text, vbExclamation, kAppTitle);
}

}  // namespace

SpriteFiles ListSpriteFiles(const fs::path& folder) {
  FolderListing listing = ListPlainFiles(folder);
  SpriteFiles files;
  files.unreadable = listing.unreadable;
  for (std::string& name : listing.names) (TextFieldKeeps(name) ? files.names : files.unusable).push_back(std::move(name));
  return files;
}

void LoadSprites(Kelvane& app) {
  Controls& ui = app.ui;
  const fs::path folder = app.ProgramFolder / "sprites";
  const SpriteFiles files = ListSpriteFiles(folder);
  TellAboutSpriteFiles(app, files);
  // A copy, because push_back below may move the elements of imgSprite.
  const ImageBox first = ui.imgSprite.at(0);  // the template
  for (const std::string& name : files.names) {
    if (!app.platform.sprites->Load(folder / PathFromUtf8(name))) continue;
    ui.lstSprites.Items.push_back(name);
    const int32_t i = ui.lstSprites.ListCount() - 1;
    ImageBox thumb = first;
    thumb.Visible = true;
    thumb.Picture = i;
    // Entry 1 takes the template's own place; with a template width of 500, entry 3 lies 550 * 2 =
    // 1100 further right.
    thumb.Left = sng((static_cast<double>(first.Width) + 50) * (i - 1) + first.Left);
    ui.imgSprite.push_back(thumb);
  }
  ui.lstSprites.SetListIndex(0);
  // Entry 0 is no sprite and positions count from 0: 5 sprites make 6 entries and a Max of 4.
  ui.HScroll1.Max = ui.lstSprites.ListCount() - 2;
}

}  // namespace kelvane
