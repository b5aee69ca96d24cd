#pragma once
// A window's outer geometry in twips and its state. Changing the size or
// state from code raises the resize event, as the user's change does; the
// first showing raises it too. While size limits are set, every size the
// window is given from code is kept within them, as the windowing system does.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace kelvane {

enum class WindowState { Normal, Minimized, Maximized };

// The room a window's frame takes around its client area, twips: the two
// side borders across, the title bar and the borders down. The main
// window's menu bar takes kMenuBarHeight more. The main window's layout
// counts on these allowances, and the shell uses them to turn outer sizes
// into client sizes.
inline constexpr float kFrameWidth = 120;
inline constexpr float kFrameHeight = 505;
inline constexpr float kMenuBarHeight = 300;

// The smallest and the largest outer size a window may be given, twips;
// where the two cross, the smallest prevails.
struct SizeLimits {
  float MinWidth = 0, MinHeight = 0;
  float MaxWidth = std::numeric_limits<float>::infinity(), MaxHeight = std::numeric_limits<float>::infinity();

  bool operator==(const SizeLimits&) const = default;
};

struct FormWindow {
  float Left = 0, Top = 0;
  float Width = 14235, Height = 4230;
  WindowState State = WindowState::Normal;
  bool Visible = false;
  std::optional<SizeLimits> Limits;
  std::function<void()> Resize;  // the resize event
  // Set by Unload(): the shell closes the window, with its unload event,
  // once the event procedure that asked has returned.
  bool UnloadRequested = false;

  void Move(float left, float top, float width, float height) {
    Left = left;
    Top = top;
    SetSize(width, height);
  }
  void SetSize(float width, float height) { TakeSize(BoundWidth(width), BoundHeight(height)); }
  // The size the windowing system gave the window (the user's drag,
  // maximising, a size it refused): taken beyond the maximum too, since the
  // window on the screen has it.
  void TakeSize(float width, float height) {
    if (Limits) {
      width = std::max(width, Limits->MinWidth);
      height = std::max(height, Limits->MinHeight);
    }
    Width = width;
    Height = height;
    if (Resize) Resize();
  }
  // The size that asking for this one gives.
  float BoundWidth(float width) const {
    return Limits ? std::max(std::min(width, Limits->MaxWidth), Limits->MinWidth) : width;
  }
  float BoundHeight(float height) const {
    return Limits ? std::max(std::min(height, Limits->MaxHeight), Limits->MinHeight) : height;
  }
  void SetState(WindowState s) {
    State = s;
    if (Resize) Resize();
  }
  void Unload() { UnloadRequested = true; }
  // Shows the window; the first showing lays it out.
  void Show() {
    if (Visible) return;
    Visible = true;
    if (Resize) Resize();
  }
};

}  // namespace kelvane
