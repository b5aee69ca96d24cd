#pragma once
// What the model asks of the screen: the scene redraw, the phase angle
// manager picture and the node-path window. The model reaches them only
// through this interface; the base class draws nothing, ScreenRedraw() is
// the display's (the default of every application object).
#include <cstdint>

namespace kelvane {

struct Kelvane;

class Redraw {
 public:
  virtual ~Redraw() = default;
  virtual void DisplayScene(Kelvane&, float /*X*/, float /*Y*/) {}
  virtual void DrawPhaseManager(Kelvane&, float /*phase*/) {}
  // One point of the selected node's path, already at half scale.
  virtual void PathPoint(Kelvane&, float /*x*/, float /*y*/, int32_t /*color*/) {}
  virtual void ClearPath(Kelvane&) {}

  static Redraw& Nothing() {
    static Redraw none;
    return none;
  }
};

// The redraw that draws the scene and the phase angle manager into their
// pictures (src/display).
Redraw& ScreenRedraw();

}  // namespace kelvane
