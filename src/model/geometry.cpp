/*
 * Stateless helpers for grid snapping, vector angles, link lookup and colours; their only side
 * effect is on the random source a colour draws from.
 */
#include "model/geometry.h"

#include <cmath>

#include "model/tables.h"
#include "numbers/rounding.h"
#include "platform/random_source.h"

namespace kelvane {

float SnapToGrid(float P, float gridSize, bool snapDown) {
  const int64_t p = ToLong(P);
  const int64_t g = ToLong(gridSize);
  if (!snapDown || g <= 0) return P;
  // Remainder and quotient truncate toward zero, as integer division does.
  const int64_t m = p % g;
  const int64_t q = p / g;
  const float h = sng(gridSize / 2.0);
  // A remainder of exactly half a step goes up: with a step of 50, 124 gives m = 24 and snaps to
  // 100, while 125 gives m = 25 and snaps to 150.
  return h > m ? sng(static_cast<double>(gridSize) * q) : sng(static_cast<double>(gridSize) * (q + 1));
}

float GetVectorAngle(float Vx, float Vy) {
  if (Vx == 0 && Vy == 0) return 0;
  if (Vx == 0) return Vy < 0 ? 1.5708f : 4.7124f;
  if (Vy == 0) return Vx > 0 ? 0.0f : 3.1416f;
  const float a = sng(std::fabs(std::atan(static_cast<double>(Vy) / Vx)));
  if (Vx > 0 && Vy < 0) return a;
  if (Vx < 0 && Vy < 0) return sng(3.1416 - a);
  if (Vx < 0 && Vy > 0) return sng(a + 3.1416);
  return sng(6.2832 - a);
}

int32_t GetTriggerNode(const Model& m, int32_t iSel) {
  for (size_t j = 1; j < m.Links.size(); ++j) {
    ConstLinkRef l = m.Links[j];
    if (!l.Used) continue;
    if (l.N1 == iSel) return l.N2;
    if (l.N2 == iSel) return l.N1;
  }
  return 0;
}

int32_t GetRandomColor(RandomSource& random) {
  random.Randomize();
  auto channel = [&] {
    int32_t c = static_cast<int32_t>(std::floor(random.Rnd() * 256));
    return c < 0 ? 0 : (c > 255 ? 255 : c);
  };
  // Three separate statements fix the order of the draws; inside one expression the compiler could
  // order the calls freely.
  const int32_t red = channel();
  const int32_t green = channel();
  const int32_t blue = channel();
  return red + 256 * green + 65536 * blue;
}

}  // namespace kelvane
