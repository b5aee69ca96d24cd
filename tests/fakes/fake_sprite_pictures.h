#pragma once
// Sprite pictures of given sizes, without files: picture i has sizes[i - 1].
// Load adds a 480 x 480 twip picture for every file not named in
// notPictures.
#include <algorithm>
#include <vector>

#include "platform/sprite_pictures.h"

namespace kelvane::testing {

class FakeSpritePictures : public SpritePictures {
 public:
  std::vector<PictureSize> sizes;
  std::vector<std::filesystem::path> notPictures;
  std::vector<std::filesystem::path> tried;  // every file Load was given, in order

  bool Load(const std::filesystem::path& file) override {
    tried.push_back(file);
    if (std::find(notPictures.begin(), notPictures.end(), file) != notPictures.end()) return false;
    sizes.push_back({480, 480});
    return true;
  }
  int32_t Count() const override { return static_cast<int32_t>(sizes.size()); }
  std::optional<PictureSize> Size(int32_t index) const override {
    if (index < 1 || index > Count()) return std::nullopt;
    return sizes[index - 1];
  }
};

}  // namespace kelvane::testing
