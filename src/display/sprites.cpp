#include "display/sprites.h"

#include "app/kelvane.h"
#include "numbers/rounding.h"

namespace kelvane {

void ShowImages(Kelvane& app) {
  const Model& m = app.model;
  const SpritePictures& pictures = *app.platform.sprites;
  for (int32_t i = 1; i <= UBound(m.Nodes); ++i) {
    ConstNodeRef n = m.Nodes[i];
    if (!n.Used || n.SpriteIndex == 0) continue;
    // An index that names no loaded picture (a stale or damaged one) shows nothing.
    const std::optional<PictureSize> size = pictures.Size(n.SpriteIndex);
    if (!size) continue;
    app.ui.picS.PaintPicture(n.SpriteIndex, sng(n.X - size->Width / 2.0), sng(n.Y - size->Height / 2.0));
  }
}

}  // namespace kelvane
