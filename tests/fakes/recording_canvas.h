#pragma once
// A canvas that keeps every drawing call in order with its parameters, and
// measures text with a fixed metric: each character 10 x the font size
// twips wide, a line 20 x the font size high (82.5 and 165 twips at the
// normal 8.25 point).
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kelvane::testing {

enum class Op { Clear, Line, Rectangle, Circle, Point, Text, Picture };

struct DrawCall {
  Op op = Op::Clear;
  float x1 = 0, y1 = 0;  // a line's or rectangle's first corner; every other call's position
  float x2 = 0, y2 = 0;  // a line's or rectangle's second corner
  float radius = 0;
  int32_t color = 0;  // outline, point, text or background colour
  int32_t penWidth = 0;
  std::optional<int32_t> fill;
  std::string text;
  Font font;
  int32_t picture = 0;

  bool operator==(const DrawCall&) const = default;
};

DrawCall ClearCall(int32_t backColor);
DrawCall LineCall(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth = 1);
DrawCall RectCall(float x1, float y1, float x2, float y2, int32_t color, std::optional<int32_t> fill,
                  int32_t penWidth = 1);
DrawCall CircleCall(float x, float y, float r, int32_t color, std::optional<int32_t> fill, int32_t penWidth = 1);
DrawCall PointCall(float x, float y, int32_t color);
DrawCall TextCall(float x, float y, std::string text, int32_t color, Font font = {});
DrawCall PictureCall(int32_t index, float x, float y);

void PrintTo(const DrawCall& call, std::ostream* os);

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawCall> calls;
  Extent shown{1e6, 1e6};  // larger than the drawing areas of the tests

  static float Width(std::string_view text, const Font& font);
  static float Height(const Font& font);

  // The calls of one kind, in order.
  std::vector<DrawCall> Of(Op op) const;
  // The printed texts, in order.
  std::vector<std::string> Texts() const;

  Extent Shown() const override { return shown; }
  void Clear(int32_t backColor) override;
  void Line(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth) override;
  void Rectangle(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth,
                 std::optional<int32_t> fill) override;
  void Circle(float cx, float cy, float radius, int32_t color, int32_t penWidth,
              std::optional<int32_t> fill) override;
  void Point(float x, float y, int32_t color) override;
  void Text(float x, float y, std::string_view text, int32_t color, const Font& font) override;
  float TextWidth(std::string_view text, const Font& font) override { return Width(text, font); }
  float TextHeight(std::string_view, const Font& font) override { return Height(font); }
  void PaintPicture(int32_t index, float x, float y) override;
};

}  // namespace kelvane::testing
