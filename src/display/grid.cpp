#include "display/grid.h"

#include "app/kelvane.h"
#include "display/colors.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {
constexpr int64_t kSmallestGridStep = 50;
}

int64_t GridStep(float gridSize) {
  const int64_t g = ToLong(gridSize);
  return g < kSmallestGridStep ? 0 : g;
}

void DisplayGrid(Kelvane& app) {
  if (!app.ui.Toolbar1.Down("grid")) return;
  const int64_t g = GridStep(app.world.GridSize);
  if (g == 0) return;
  Picture& pic = app.ui.picS;
  const int64_t w = ToLong(pic.Width), h = ToLong(pic.Height);
  const float radius = app.world.GridRadius;
  for (int64_t x = g; x <= w; x += g)
    for (int64_t y = g; y <= h; y += g) {
      pic.FillColor = colors::LightGrey;
      pic.Circle(static_cast<float>(x), static_cast<float>(y), radius, colors::LightGrey);
    }
}

}  // namespace kelvane
