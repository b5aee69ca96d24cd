/*
 * Draws nothing and never touches the model it is handed: each override appends its arguments to a
 * list or raises a counter that the test compares afterwards.
 */
#pragma once
// A redraw that records what the model asked of the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "app/redraw.h"

namespace kelvane::testing {

class RecordingRedraw : public Redraw {
 public:
  struct PathDot {
    float x, y;
    int32_t color;
  };
  void DisplayScene(Kelvane&, float X, float Y) override { scenes.push_back({X, Y}); }
  void DrawPhaseManager(Kelvane&, float phase) override { phases.push_back(phase); }
  void PathPoint(Kelvane&, float x, float y, int32_t color) override { path.push_back({x, y, color}); }
  // Leaves `path` alone, so points recorded before a clear can still be read.
  void ClearPath(Kelvane&) override { ++pathClears; }

  std::vector<std::pair<float, float>> scenes;
  std::vector<float> phases;
  std::vector<PathDot> path;
  int pathClears = 0;
};

}  // namespace kelvane::testing
