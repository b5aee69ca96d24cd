/*
 * Keeps loaded sprite images in load order and gives their sizes in twips, numbering them from 1.
 */
#include "qt/sprite_pictures.h"

#include <QString>

namespace kelvane::qt {

bool QtSpritePictures::Load(const std::filesystem::path& file) {
  QImage image;
  // A file that fails to load takes no number.
  if (!image.load(QString::fromStdU16String(file.u16string()))) return false;
  images_.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  return true;
}

std::optional<PictureSize> QtSpritePictures::Size(int32_t index) const {
  const QImage* image = Image(index);
  if (!image) return std::nullopt;
  return PictureSize{static_cast<float>(image->width() * twips_.x), static_cast<float>(image->height() * twips_.y)};
}

const QImage* QtSpritePictures::Image(int32_t index) const {
  if (index < 1 || index > Count()) return nullptr;
  // Points into the vector, so a later Load may leave the pointer dangling; fetch it again after
  // loading.
  return &images_[index - 1];
}

}  // namespace kelvane::qt
