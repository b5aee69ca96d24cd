#pragma once
// The sprite pictures as images, loaded from their files; the canvases paint
// them and the sprite browser shows them as thumbnails.
#include <QImage>
#include <vector>

#include "platform/sprite_pictures.h"
#include "qt/screen_twips.h"

namespace kelvane::qt {

class QtSpritePictures : public SpritePictures {
 public:
  explicit QtSpritePictures(TwipsPerPixel twips = {}) : twips_(twips) {}

  bool Load(const std::filesystem::path& file) override;
  int32_t Count() const override { return static_cast<int32_t>(images_.size()); }
  std::optional<PictureSize> Size(int32_t index) const override;

  // Picture `index` (1 to Count()), or nullptr.
  const QImage* Image(int32_t index) const;

 private:
  TwipsPerPixel twips_;
  std::vector<QImage> images_;  // picture i is images_[i - 1]
};

}  // namespace kelvane::qt
