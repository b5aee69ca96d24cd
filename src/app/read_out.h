#pragma once
// The settings toolbar's read-out of the selected node or link, as the
// editing handlers and start-up ask for it. The base class shows nothing;
// ToolbarReadOut() is the settings toolbar's (the default of every
// application object).
#include <cstdint>

namespace kelvane {

struct Kelvane;

class ReadOut {
 public:
  virtual ~ReadOut() = default;
  virtual void DisplayNodeData(Kelvane&, int32_t /*i*/) {}
  virtual void DisplayLinkData(Kelvane&, int32_t /*i*/) {}
  // Shows the direction and speed buttons (Status true) or the x and y
  // velocity buttons of the initial node settings.
  virtual void DisplayInitialNodeSettings(Kelvane&, bool /*Status*/) {}

  static ReadOut& Nothing() {
    static ReadOut none;
    return none;
  }
};

// The read-out that writes the settings toolbar's buttons and the sprite
// list (src/commands).
ReadOut& ToolbarReadOut();

}  // namespace kelvane
