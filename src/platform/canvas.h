#pragma once
// The drawing surface behind a picture box. Coordinates are twips of the
// picture (y grows downwards); colours are 24-bit with red in the low byte;
// pen widths are in pixels. The picture box (controls/picture.h) keeps the
// drawing state (colours, pen width, font, text position); a canvas only
// draws primitives, each with everything it needs passed in.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane {

struct Font {
  float Size = 8.25f;  // points
  bool Bold = false;

  bool operator==(const Font&) const = default;
};

// A size in twips.
struct Extent {
  double width = 0, height = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // The part of the picture this surface holds, from its top-left corner:
  // whatever is drawn wholly beyond it is never seen.
  virtual Extent Shown() const = 0;
  // Fill the whole surface with the background colour.
  virtual void Clear(int32_t backColor) = 0;
  virtual void Line(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth) = 0;
  // The rectangle with corners (x1, y1) and (x2, y2), outlined in `color`
  // and, when `fill` is given, filled with that colour under the outline.
  virtual void Rectangle(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth,
                         std::optional<int32_t> fill) = 0;
  virtual void Circle(float cx, float cy, float radius, int32_t color, int32_t penWidth,
                      std::optional<int32_t> fill) = 0;
  virtual void Point(float x, float y, int32_t color) = 0;
  // Text with its top-left corner at (x, y).
  virtual void Text(float x, float y, std::string_view text, int32_t color, const Font& font) = 0;
  virtual float TextWidth(std::string_view text, const Font& font) = 0;
  virtual float TextHeight(std::string_view text, const Font& font) = 0;
  // Sprite picture `index` of the platform's sprite pictures at its own
  // size, top-left corner at (x, y).
  virtual void PaintPicture(int32_t index, float x, float y) = 0;
};

// A surface that draws nothing and measures every text as empty: pictures
// start with it until the shell or a test gives them a real one.
class NullCanvas : public Canvas {
 public:
  Extent Shown() const override { return {}; }
  void Clear(int32_t) override {}
  void Line(float, float, float, float, int32_t, int32_t) override {}
  void Rectangle(float, float, float, float, int32_t, int32_t, std::optional<int32_t>) override {}
  void Circle(float, float, float, int32_t, int32_t, std::optional<int32_t>) override {}
  void Point(float, float, int32_t) override {}
  void Text(float, float, std::string_view, int32_t, const Font&) override {}
  float TextWidth(std::string_view, const Font&) override { return 0; }
  float TextHeight(std::string_view, const Font&) override { return 0; }
  void PaintPicture(int32_t, float, float) override {}
  static NullCanvas& Instance() {
    static NullCanvas canvas;
    return canvas;
  }
};

}  // namespace kelvane
