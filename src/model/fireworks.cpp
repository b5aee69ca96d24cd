#include "model/fireworks.h"

#include <cmath>
#include <string>

#include "app/kelvane.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int32_t kMostSlots = 400;  // a larger table is cleared first
constexpr double kBurstSpeed = 5000;

struct Centre {
  double x, y;
};

struct Burst {
  int32_t n = 0;  // nodes made
  int32_t R = 0;  // the last radius drawn
};

// A whole number from lo to hi of the way across `size`.
double Between(RandomSource& random, double size, double lo, double hi) {
  return std::floor((hi * size - lo * size + 1) * random.Rnd() + lo * size);
}

// Appends 10 to 60 nodes spread evenly round the circle, each moving outward
// at the burst speed. A ring places each node at a random distance of its own
// from the centre (drawn before the node's colour); a point burst starts them
// all at the centre.
Burst AddBurst(Kelvane& app, Centre c, bool ring) {
  RandomSource& random = *app.platform.random;
  random.Randomize();
  Burst b;
  b.n = static_cast<int32_t>(std::floor(51 * random.Rnd() + 10));
  NodeTable& nodes = app.model.Nodes;
  nodes.reserve(nodes.size() + static_cast<size_t>(b.n));
  const float step = sng(6.283 / b.n);
  for (int32_t j = 0; j < b.n; ++j) {
    b.R = ring ? static_cast<int32_t>(std::floor(2001 * random.Rnd())) : 0;
    // Measured from the downward y axis towards +x.
    const double theta = static_cast<double>(step) * j;
    const double sin = std::sin(theta), cos = std::cos(theta);
    NodeRecord node = NewNode(app, ToLong(b.R * sin + c.x), ToLong(b.R * cos + c.y));
    node.Vx = sng(kBurstSpeed * sin);
    node.Vy = sng(kBurstSpeed * cos);
    nodes.push_back(std::move(node));
  }
  return b;
}

}  // namespace

void timerFireWorks_Timer(Kelvane& app) {
  if (!app.ui.Timer1.Enabled) return;
  RandomSource& random = *app.platform.random;
  const Picture& picS = app.ui.picS;
  Centre c;
  c.y = Between(random, picS.Height, 0.2, 0.4);
  c.x = Between(random, picS.Width, 0.4, 0.6);
  if (UBound(app.model.Nodes) > kMostSlots) ClearAnimation(app);

  const int32_t tick = ++app.run.FireworksTick;
  // Before this tick's bursts, so that their nodes keep moving outward.
  if (tick % 3 == 0)
    for (NodeRef n : app.model.Nodes) n.Vx = -n.Vx;
  Burst last;
  if (tick % 5 == 0) last = AddBurst(app, c, true);
  if (tick % 2 != 0) last = AddBurst(app, c, false);

  if (app.ui.menu.mnuDisplayAngleManager.Checked) app.DrawPhaseManager(app.run.AnimationTime);
  app.DisplayScene(-1, -1);
  app.ui.StatusBar1.Panel(5) = "Node ring created (" + std::to_string(last.n) + " : " + std::to_string(last.R) + ")";
}

}  // namespace kelvane
