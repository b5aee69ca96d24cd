/*
 * Turns drawing calls into plain records that tests can compare, filter and print. The same
 * builder functions serve both sides: the canvas methods append what they return, and a test can
 * build its expected record with them. Equality compares every field, so a builder sets only what
 * its operation uses and leaves the rest at the defaults.
 */
#include "fakes/recording_canvas.h"

namespace kelvane::testing {

DrawCall ClearCall(int32_t backColor) {
  DrawCall c;
  c.op = Op::Clear;
  c.color = backColor;
  return c;
}

DrawCall LineCall(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth) {
  DrawCall c;
  c.op = Op::Line;
  c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
  c.color = color;
  c.penWidth = penWidth;
  return c;
}

// The fill comes before the pen width here, but after it in the canvas method. With two plain
// numbers the compiler accepts either order, so a mix-up shows only as a failed comparison.
DrawCall RectCall(float x1, float y1, float x2, float y2, int32_t color, std::optional<int32_t> fill,
                  int32_t penWidth) {
  // A rectangle keeps its two corners in the same fields as a line's ends, so only the operation
  // and the fill differ.
  DrawCall c = LineCall(x1, y1, x2, y2, color, penWidth);
  c.op = Op::Rectangle;
  c.fill = fill;
  return c;
}

DrawCall CircleCall(float x, float y, float r, int32_t color, std::optional<int32_t> fill, int32_t penWidth) {
  DrawCall c;
  c.op = Op::Circle;
  c.x1 = x, c.y1 = y;
  c.radius = r;
  c.color = color;
  c.penWidth = penWidth;
  c.fill = fill;
  return c;
}

DrawCall PointCall(float x, float y, int32_t color) {
  DrawCall c;
  c.op = Op::Point;
  c.x1 = x, c.y1 = y;
  c.color = color;
  return c;
}

DrawCall TextCall(float x, float y, std::string text, int32_t color, Font font) {
  DrawCall c;
  c.op = Op::Text;
  c.x1 = x, c.y1 = y;
  c.text = std::move(text);
  c.color = color;
  c.font = font;
  return c;
}

DrawCall PictureCall(int32_t index, float x, float y) {
  DrawCall c;
  c.op = Op::Picture;
  c.x1 = x, c.y1 = y;
  c.picture = index;
  return c;
}

// GoogleTest finds this function by its name and the argument's namespace, and uses it to show a
// record in a failure message.
void PrintTo(const DrawCall& c, std::ostream* os) {
  // Indexed by the value of Op, so the names must stay in the order of that enum.
  static const char* names[] = {"Clear", "Line", "Rectangle", "Circle", "Point", "Text", "Picture"};
  *os << names[static_cast<int>(c.op)] << "(" << c.x1 << ", " << c.y1;
  if (c.op == Op::Line || c.op == Op::Rectangle) *os << " - " << c.x2 << ", " << c.y2;
  if (c.op == Op::Circle) *os << " r " << c.radius;
  *os << " colour 0x" << std::hex << c.color << std::dec;
  if (c.penWidth) *os << " pen " << c.penWidth;
  // Tests whether a fill is present, not its value, so a black fill of 0 is still printed. The
  // stream belongs to the caller, hence the return to decimal after each hexadecimal number.
  if (c.fill) *os << " fill 0x" << std::hex << *c.fill << std::dec;
  if (c.op == Op::Text) *os << " \"" << c.text << "\" " << c.font.Size << (c.font.Bold ? " bold" : "");
  if (c.op == Op::Picture) *os << " picture " << c.picture;
  *os << ")";
}

// Counts bytes, so a character encoded in several bytes measures wider. Two single-byte characters
// at size 8.25 give 2 * 10 * 8.25 = 165 twips.
float RecordingCanvas::Width(std::string_view text, const Font& font) {
  return static_cast<float>(static_cast<double>(text.size()) * 10 * font.Size);
}

float RecordingCanvas::Height(const Font& font) { return static_cast<float>(20.0 * font.Size); }

// Returns copies, so a result taken earlier does not change when more is drawn.
std::vector<DrawCall> RecordingCanvas::Of(Op op) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingCanvas::Texts() const {
  std::vector<std::string> out;
  for (const DrawCall& c : calls)
    if (c.op == Op::Text) out.push_back(c.text);
  return out;
}

// Adds a record like any other call and does not empty the list, so what was drawn before a clear
// can still be checked.
void RecordingCanvas::Clear(int32_t backColor) { calls.push_back(ClearCall(backColor)); }

void RecordingCanvas::Line(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth) {
  calls.push_back(LineCall(x1, y1, x2, y2, color, penWidth));
}

void RecordingCanvas::Rectangle(float x1, float y1, float x2, float y2, int32_t color, int32_t penWidth,
                                std::optional<int32_t> fill) {
  calls.push_back(RectCall(x1, y1, x2, y2, color, fill, penWidth));
}

void RecordingCanvas::Circle(float cx, float cy, float radius, int32_t color, int32_t penWidth,
                             std::optional<int32_t> fill) {
  calls.push_back(CircleCall(cx, cy, radius, color, fill, penWidth));
}

void RecordingCanvas::Point(float x, float y, int32_t color) { calls.push_back(PointCall(x, y, color)); }

// The view may refer to text that ends with the caller's expression, so the record keeps its own
// string.
void RecordingCanvas::Text(float x, float y, std::string_view text, int32_t color, const Font& font) {
  calls.push_back(TextCall(x, y, std::string(text), color, font));
}

void RecordingCanvas::PaintPicture(int32_t index, float x, float y) { calls.push_back(PictureCall(index, x, y)); }

}  // namespace kelvane::testing
