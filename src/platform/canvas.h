#pragma once
// The drawing surface behind a picture box. Coordinates are twips of the
// picture (y grows downwards); colours are 24-bit with red in the low byte.
// The picture box (controls/picture.h) keeps the drawing state (colours, pen
// width, font, text position); a canvas only draws primitives.
#include <cstdint>
#include <string_view>

namespace kelvane {

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fill the whole surface with the background colour.
  virtual void Clear(int32_t backColor) = 0;
};

// A surface that draws nothing: pictures start with it until the shell or a
// test gives them a real one.
class NullCanvas : public Canvas {
 public:
  void Clear(int32_t) override {}
  static NullCanvas& Instance() {
    static NullCanvas canvas;
    return canvas;
  }
};

}  // namespace kelvane
