#include "display/grid.h"

#include <cmath>

#include "app/kelvane.h"
#include "display/colors.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int64_t kSmallestGridStep = 50;

// The last grid line to draw across a side of `size` twips of which the
// canvas shows `shown`. Of the dots beyond the canvas only the first line
// can reach into it: a dot further out, of the same size and colour, shows
// only where a dot of that first line already is.
int64_t LastLine(int64_t g, int64_t size, double shown) {
  const double from = shown > 0 ? shown : 0;
  const double firstBeyond = std::ceil(from / static_cast<double>(g)) * static_cast<double>(g);
  return firstBeyond < static_cast<double>(size) ? static_cast<int64_t>(firstBeyond) : size;
}

}  // namespace

int64_t GridStep(float gridSize) {
  const int64_t g = ToLong(gridSize);
  return g < kSmallestGridStep ? 0 : g;
}

void DisplayGrid(Kelvane& app) {
  if (!app.ui.Toolbar1.Down("grid")) return;
  const int64_t g = GridStep(app.world.GridSize);
  if (g == 0) return;
  Picture& pic = app.ui.picS;
  const Extent shown = pic.canvas->Shown();
  const int64_t w = LastLine(g, ToLong(pic.Width), shown.width);
  const int64_t h = LastLine(g, ToLong(pic.Height), shown.height);
  const float radius = app.world.GridRadius;
  for (int64_t x = g; x <= w; x += g)
    for (int64_t y = g; y <= h; y += g) {
      pic.FillColor = colors::LightGrey;
      pic.Circle(static_cast<float>(x), static_cast<float>(y), radius, colors::LightGrey);
    }
}

}  // namespace kelvane
