#pragma once
// The two small windows besides the main window: the About window and the
// node-path window. Each is created (Loaded) when first used and destroyed
// when closed; the shell shows them from this state.
#include <string>

#include "controls/picture.h"
#include "controls/window.h"

namespace kelvane {

struct Label {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;
};

struct AboutWindow {
  FormWindow window;  // outer geometry
  bool Loaded = false;
  Label lblStatus;
};

struct PathWindow {
  FormWindow window;  // outer geometry
  bool Loaded = false;
  Picture surface;  // the client area, where the node's path is plotted
};

}  // namespace kelvane
