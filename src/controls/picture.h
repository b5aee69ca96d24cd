#pragma once
// A picture box: its geometry in twips, its drawing state and the canvas
// that draws into it.
#include <cstdint>

#include "platform/canvas.h"

namespace kelvane {

struct Picture {
  float Left = 0, Top = 0;
  float Width = 0, Height = 0;  // twips
  bool Visible = true;
  int32_t BackColor = 0xFFFFFF;
  int32_t ForeColor = 0;
  float CurrentX = 0, CurrentY = 0;  // text position
  Canvas* canvas = &NullCanvas::Instance();

  // Clears to the background colour; the text position returns to the corner.
  void Cls() {
    canvas->Clear(BackColor);
    CurrentX = 0;
    CurrentY = 0;
  }
};

}  // namespace kelvane
