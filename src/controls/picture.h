#pragma once
// A picture box: its geometry in twips, its drawing state and the canvas
// that draws into it. Drawing goes through the methods below, which add the
// state (pen width, fill colour, font, text position) to each primitive, so
// display code reads as a picture box is used: set the fill colour, draw a
// circle, print a line.
#include <cstdint>
#include <string_view>

#include "platform/canvas.h"

namespace kelvane {

struct Picture {
  float Left = 0, Top = 0;
  float Width = 0, Height = 0;  // twips
  bool Visible = true;
  int32_t BackColor = 0xFFFFFF;
  int32_t ForeColor = 0;
  int32_t FillColor = 0;
  bool FillSolid = true;  // shapes are filled with FillColor (both pictures' fill style)
  int32_t DrawWidth = 1;  // pen width, pixels
  float FontSize = 8.25f;
  bool FontBold = false;
  float CurrentX = 0, CurrentY = 0;  // text position
  Canvas* canvas = &NullCanvas::Instance();

  // Clears to the background colour; the text position returns to the corner.
  void Cls() {
    canvas->Clear(BackColor);
    CurrentX = 0;
    CurrentY = 0;
  }

  void Line(float x1, float y1, float x2, float y2, int32_t color) {
    canvas->Line(x1, y1, x2, y2, color, DrawWidth);
  }
  // The rectangle with corners (x1, y1) and (x2, y2), outlined in `color`.
  void Box(float x1, float y1, float x2, float y2, int32_t color) {
    canvas->Rectangle(x1, y1, x2, y2, color, DrawWidth, Fill());
  }
  void Circle(float x, float y, float radius, int32_t color) {
    canvas->Circle(x, y, radius, color, DrawWidth, Fill());
  }
  void PSet(float x, float y, int32_t color) { canvas->Point(x, y, color); }
  void PaintPicture(int32_t sprite, float x, float y) { canvas->PaintPicture(sprite, x, y); }

  // The text printer. Text is drawn with its top-left corner at the text
  // position in ForeColor and the current font. Print ends the line (x
  // returns to 0, y moves down one line of the font; an empty text prints a
  // blank line); PrintInline stays on the line (x moves past the text).
  void Print(std::string_view text);
  void PrintInline(std::string_view text);
  // Draws the text at the text position and leaves the position as it is:
  // for a print that stays on the line when the next print sets its own x,
  // so that the text need not be measured.
  void PrintInPlace(std::string_view text) { DrawText(text); }
  float TextWidth(std::string_view text) { return canvas->TextWidth(text, CurrentFont()); }
  float TextHeight(std::string_view text) { return canvas->TextHeight(text, CurrentFont()); }
  Font CurrentFont() const { return Font{FontSize, FontBold}; }

 private:
  std::optional<int32_t> Fill() const { return FillSolid ? std::optional<int32_t>(FillColor) : std::nullopt; }
  void DrawText(std::string_view text);
};

}  // namespace kelvane
