#include "shell/sprite_files.h"

#include <algorithm>

#include "app/kelvane.h"
#include "numbers/rounding.h"
#include "shell/name_order.h"
#include "shell/project_name.h"

namespace kelvane {

namespace fs = std::filesystem;

std::vector<std::string> SpriteFileNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = Utf8FromPath(it->path().filename());
    if (name.find(" : ") == std::string::npos) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

void LoadSprites(Kelvane& app) {
  Controls& ui = app.ui;
  const fs::path folder = app.ProgramFolder / "sprites";
  const ImageBox first = ui.imgSprite.at(0);  // the template
  for (const std::string& name : SpriteFileNames(folder)) {
    if (!app.platform.sprites->Load(folder / PathFromUtf8(name))) continue;
    ui.lstSprites.Items.push_back(name);
    const int32_t i = ui.lstSprites.ListCount() - 1;
    ImageBox thumb = first;
    thumb.Visible = true;
    thumb.Picture = i;
    thumb.Left = sng((static_cast<double>(first.Width) + 50) * (i - 1) + first.Left);
    ui.imgSprite.push_back(thumb);
  }
  ui.lstSprites.SetListIndex(0);
  ui.HScroll1.Max = ui.lstSprites.ListCount() - 2;
}

}  // namespace kelvane
