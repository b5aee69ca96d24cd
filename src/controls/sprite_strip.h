#pragma once
// The sprite browser's controls as plain data: the frame that holds the
// thumbnails, the thumbnails themselves and the scroll bar below them.
// Geometry in twips.
#include <cstdint>

namespace kelvane {

// A frame without border or caption.
struct FrameBox {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
};

// An image control that stretches its picture to its own size. Picture is
// an index into the platform's sprite pictures; 0 shows the placeholder.
struct ImageBox {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Border = false;  // the pressed look: a single-line raised border
  int32_t Picture = 0;
};

struct ScrollBar {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  int32_t Min = 0, Max = 0, Value = 0;
};

}  // namespace kelvane
