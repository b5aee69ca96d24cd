/*
 * Draws text at the picture's text position and then advances that position.
 */
#include "controls/picture.h"

#include "numbers/rounding.h"

namespace kelvane {

void Picture::DrawText(std::string_view text) {
  // Empty text skips the canvas call, yet Print still moves down by its measured height.
  if (!text.empty()) canvas->Text(CurrentX, CurrentY, text, ForeColor, CurrentFont());
}

void Picture::Print(std::string_view text) {
  DrawText(text);
  CurrentX = 0;
  CurrentY = sng(static_cast<double>(CurrentY) + TextHeight(text));
}

void Picture::PrintInline(std::string_view text) {
  DrawText(text);
  CurrentX = sng(static_cast<double>(CurrentX) + TextWidth(text));
}

}  // namespace kelvane
