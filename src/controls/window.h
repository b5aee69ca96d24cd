#pragma once
// The main window's outer geometry in twips and its state. Changing the
// size or state from code raises the resize event, as the user's change does.
#include <functional>

namespace kelvane {

enum class WindowState { Normal, Minimized, Maximized };

struct FormWindow {
  float Left = 0, Top = 0;
  float Width = 14235, Height = 4230;
  WindowState State = WindowState::Normal;
  std::function<void()> Resize;  // the resize event

  void Move(float left, float top, float width, float height) {
    Left = left;
    Top = top;
    SetSize(width, height);
  }
  void SetSize(float width, float height) {
    Width = width;
    Height = height;
    if (Resize) Resize();
  }
  void SetState(WindowState s) {
    State = s;
    if (Resize) Resize();
  }
};

}  // namespace kelvane
