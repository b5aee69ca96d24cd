#pragma once
// The sprite pictures, held by the platform layer and indexed as the sprite
// list is: picture i belongs to list entry i, and index 0 ("<none>") names
// no picture. Start-up loads one picture per sprite file, in list order; a
// canvas paints picture i at its own size (Canvas::PaintPicture).
#include <cstdint>
#include <filesystem>
#include <optional>

namespace kelvane {

struct PictureSize {
  float Width = 0, Height = 0;  // twips

  bool operator==(const PictureSize&) const = default;
};

class SpritePictures {
 public:
  virtual ~SpritePictures() = default;
  // Loads the file as picture Count() + 1. A file that is not a picture adds
  // nothing and answers false, so the caller can keep its list in step.
  virtual bool Load(const std::filesystem::path& file) = 0;
  // The loaded pictures are 1 to Count().
  virtual int32_t Count() const = 0;
  // The size of picture `index`, or nothing when the index names no loaded
  // picture (0 among them).
  virtual std::optional<PictureSize> Size(int32_t index) const = 0;
};

// No pictures at all: what the core has until the shell gives it its own.
class NoSpritePictures : public SpritePictures {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
  int32_t Count() const override { return 0; }
  std::optional<PictureSize> Size(int32_t) const override { return std::nullopt; }
  static NoSpritePictures& Instance() {
    static NoSpritePictures none;
    return none;
  }
};

}  // namespace kelvane
