// Runs one long simulation that exercises every rule of the physics step and
// prints the model's every field after each hundred ticks, with floats in
// hexadecimal. Two builds of the program (optimised and not) must print the
// same text: a compiler that drops a rounding to float shows up here. So
// must every implementation of the step's inner loops this machine runs:
//   kelvane-determinism --kernels        lists them, fastest first
//   kelvane-determinism [--scene NAME] [--kernel NAME]
// runs a scene with one of them (default: the first). The scenes: "walker"
// (the default: rotation, attraction and every boundary rule) and "swarm"
// (neither rotation nor attraction, so that the node pass runs in lanes,
// with massless, runaway and stopped nodes among them).
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "app/clock.h"
#include "app/fireworks_clock.h"
#include "app/kelvane.h"
#include "app/new_items.h"
#include "commands/compact_command.h"
#include "commands/fire_command.h"
#include "model/step_kernels.h"
#include "platform/steady_random.h"

namespace {

using namespace kelvane;

int32_t Node(Kelvane& app, int32_t x, int32_t y) {
  app.model.Nodes.push_back(NewNode(app, x, y));
  return UBound(app.model.Nodes);
}

int32_t Link(Kelvane& app, int32_t a, int32_t b, float k) {
  LinkRecord l;
  l.Used = true;
  l.N1 = a;
  l.N2 = b;
  const double dx = app.model.Nodes[a].X - app.model.Nodes[b].X, dy = app.model.Nodes[a].Y - app.model.Nodes[b].Y;
  l.RestLength = l.CurrentLength = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  l.k = k;
  l.Force = 0.3f;
  app.model.Links.push_back(l);
  return UBound(app.model.Links);
}

void Build(Kelvane& app) {
  app.ui.picS.Width = 14000;
  app.ui.picS.Height = 8000;
  app.world.Viscosity = 0.05f;
  app.world.LeftWind = 0.3f;
  app.world.DeltaAngle = 2.5f;
  app.ui.menu.mnuWalls.Checked = true;
  app.ui.menu.mnuCeiling.Checked = true;
  app.ui.menu.mnuIgnoreBarriers.Checked = false;
  app.ui.menu.mnuRandom.Checked = true;
  app.ui.menu.mnuUseDirectional.Checked = true;
  app.ui.menu.mnuAllowZero.Checked = true;
  app.ui.Toolbar1.SetValue("animation", 1);
  // A walker: a lattice with animators and rotating corners.
  const int n = 8;
  int32_t first = UBound(app.model.Nodes) + 1;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      int32_t i = Node(app, 2000 + c * 220, 1500 + r * 220);
      app.model.Nodes[i].Vxo = static_cast<float>((r * 37 + c * 11) % 360);
      app.model.Nodes[i].Vyo = 0.5f + 0.1f * c;
      app.model.Nodes[i].Mass = 1 + 0.25f * (r % 3);
    }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      int32_t i = first + r * n + c;
      if (c + 1 < n) Link(app, i, i + 1, 3);
      if (r + 1 < n) Link(app, i, i + n, 3);
      if (r + 1 < n && c + 1 < n) {
        int32_t l = Link(app, i, i + n + 1, 2);
        app.model.Links[l].Animator = (r + c) % 3 == 0;
        app.model.Links[l].Angle = static_cast<float>((r * 45 + c * 30) % 360);
      }
    }
  app.model.Nodes[first].Rotate = 0.4f;
  app.model.Nodes[first + n * n - 1].Rotate = -0.3f;
  // Attractors, one of them repelling.
  int32_t sun = Node(app, 9000, 3000);
  app.model.Nodes[sun].Locked = true;
  app.model.Nodes[sun].Gravity = 2;
  int32_t moon = Node(app, 11000, 2000);
  app.model.Nodes[moon].Gravity = -0.5f;
  // A horizontal and a vertical barrier, and a short one after them.
  for (auto [x1, y1, x2, y2] : {std::array<int32_t, 4>{1000, 6000, 8000, 6000}, {12000, 500, 12000, 7000}}) {
    int32_t a = Node(app, x1, y1), b = Node(app, x2, y2);
    app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
    app.model.Links[Link(app, a, b, 0)].Barrier = true;
  }
  // Loose nodes, a zero-length link and a hole.
  for (int i = 0; i < 12; ++i) {
    int32_t k = Node(app, 500 + i * 1100, 300 + (i % 4) * 900);
    app.model.Nodes[k].Vx = static_cast<float>(i * 300 - 1500);
    app.model.Nodes[k].Vy = static_cast<float>(800 - i * 100);
  }
  int32_t z1 = Node(app, 7000, 4000), z2 = Node(app, 7000, 4000);
  Link(app, z1, z2, 4);
  app.model.Nodes[z1 + 1].Used = true;
  app.model.Nodes[first + 5].Used = false;
  app.run.StartPending = true;
}

void Swarm(Kelvane& app) {
  app.ui.picS.Width = 16000;
  app.ui.picS.Height = 9000;
  app.world.Viscosity = 0.02f;
  app.world.LeftWind = -0.2f;
  app.world.DeltaAngle = 1.5f;
  app.ui.menu.mnuCeiling.Checked = true;
  app.ui.menu.mnuRandom.Checked = true;
  app.ui.menu.mnuAllowZero.Checked = true;
  app.ui.Toolbar1.SetValue("animation", 1);
  // A net hanging from its locked top row, heavier and massless columns in it.
  const int rows = 12, cols = 24;
  const int32_t first = UBound(app.model.Nodes) + 1;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int32_t i = Node(app, 1500 + c * 300, 1000 + r * 260);
      NodeRef n = app.model.Nodes[i];
      n.Locked = r == 0;
      n.Mass = c % 7 == 3 ? 2.5f : c % 11 == 5 ? 0.0f : 1.0f;
      n.Vxo = static_cast<float>((r * 5 + c) % 9) * 0.3f - 1.2f;
      n.Vyo = static_cast<float>((r + c * 3) % 5) * -0.2f;
    }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int32_t i = first + r * cols + c;
      if (c + 1 < cols) Link(app, i, i + 1, 4);
      if (r + 1 < rows) {
        const int32_t l = Link(app, i, i + cols, 4);
        app.model.Links[l].Animator = (r * cols + c) % 13 == 0;
        app.model.Links[l].Angle = static_cast<float>((r * 40 + c * 25) % 360);
      }
      if (r + 1 < rows && c + 1 < cols && (r + c) % 2 == 0) Link(app, i, i + cols + 1, 2);
    }
  // A barrier below the net.
  const int32_t a = Node(app, 1000, 6500), b = Node(app, 9500, 6500);
  app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
  app.model.Links[Link(app, a, b, 0)].Barrier = true;
  // Loose nodes, a runaway one, a stopped one, a zero-length link, a link
  // with an end beyond the table, and holes.
  for (int i = 0; i < 40; ++i) {
    const int32_t k = Node(app, 800 + i * 370, 7000 + (i % 5) * 300);
    NodeRef n = app.model.Nodes[k];
    n.Vx = static_cast<float>((i * 7919) % 4000 - 2000);
    n.Vy = static_cast<float>((i * 104729) % 3000 - 2500);
    n.Mass = i % 6 == 0 ? 0.5f : 1.0f;
  }
  app.model.Nodes[Node(app, 8000, 3000)].Vx = 3e9f;
  app.model.Nodes[Node(app, 8000, 3500)].Vy = std::numeric_limits<float>::infinity();
  const int32_t z1 = Node(app, 12000, 2000), z2 = Node(app, 12000, 2000);
  Link(app, z1, z2, 3);
  app.model.Links[Link(app, first, first + 1, 1)].N2 = 1 << 30;
  app.model.Links[Link(app, first + 2, first + 3, 1)].Used = false;
  app.model.Nodes[first + 30].Used = false;
  app.sel.iSel = first + 50;
  app.run.StartPending = true;
}

// The rules the swarm switches on and off as it runs.
void SwarmRules(Kelvane& app, int tick) {
  MenuBar& menu = app.ui.menu;
  if (tick == 1) menu.mnuIgnoreBarriers.Checked = true;
  if (tick == 700) {
    menu.mnuWalls.Checked = true;
    menu.mnuIgnoreBarriers.Checked = false;
    menu.mnuDisplayPath.Checked = true;
  }
  if (tick == 1400) {
    menu.mnuReverseModel.Checked = true;
    app.ui.Toolbar1.SetValue("slow", 1);
  }
  if (tick == 2000) {
    app.ui.Toolbar1.SetValue("slow", 0);
    menu.mnuWalls.Checked = false;
    menu.mnuIgnoreBarriers.Checked = true;
    menu.mnuDisplayPath.Checked = false;
    app.ui.timerFireWorks.Enabled = true;  // nodes now leave at the floor
  }
}

// The sign of a zero is never seen by the user; it is left out.
double Z(float v) { return v == 0 ? 0.0 : v; }

void Dump(const Kelvane& app, int tick) {
  std::printf("tick %d time %a dir %d\n", tick, Z(app.run.AnimationTime), app.run.TimeDirection);
  for (size_t i = 1; i < app.model.Nodes.size(); ++i) {
    ConstNodeRef n = app.model.Nodes[i];
    std::printf("n%zu %d %d %d %a %a %a %a %a %a %d %d\n", i, n.Used, n.X, n.Y, Z(n.Vx), Z(n.Vy), Z(n.Fx), Z(n.Fy),
                Z(n.Rotate), Z(n.Gravity), n.color, n.Res3);
  }
  for (size_t j = 1; j < app.model.Links.size(); ++j) {
    ConstLinkRef l = app.model.Links[j];
    std::printf("l%zu %a %d\n", j, Z(l.CurrentLength), l.Res3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = "walker";
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--kernels" && argc == 2) {
      for (const std::string& name : StepKernels()) std::printf("%s\n", name.c_str());
      return 0;
    }
    if (option == "--kernel" && i + 1 < argc) {
      if (!UseStepKernel(argv[++i])) {
        std::fprintf(stderr, "kelvane-determinism: no kernel %s on this machine\n", argv[i]);
        return 2;
      }
    } else if (option == "--scene" && i + 1 < argc && (std::string(argv[i + 1]) == "walker" ||
                                                       std::string(argv[i + 1]) == "swarm")) {
      scene = argv[++i];
    } else {
      std::fprintf(stderr, "usage: kelvane-determinism --kernels | [--scene walker|swarm] [--kernel NAME]\n");
      return 2;
    }
  }
  Kelvane app;
  SteadyRandom random;
  app.platform.random = &random;
  const bool walker = scene == "walker";
  if (walker)
    Build(app);
  else
    Swarm(app);
  app.ui.Timer1.Enabled = true;
  for (int tick = 1; tick <= 3000; ++tick) {
    // Switch the rules now and then, so that each of them has its turn.
    if (!walker) {
      SwarmRules(app, tick);
    } else if (tick == 1000) {
      app.ui.menu.mnuReverseModel.Checked = true;
    } else if (tick == 1500) {
      app.ui.Toolbar1.SetValue("slow", 1);
    } else if (tick == 2000) {
      app.ui.Toolbar1.SetValue("slow", 0);
      app.ui.timerFireWorks.Enabled = true;  // nodes now leave at the floor
    }
    // Late in the run: a shooter, bursts on the fireworks clock's rate, and
    // a compaction of the holes they leave.
    if (tick == 2600) {
      const int32_t trigger = Node(app, 2500, 5600);
      const int32_t shooter = Node(app, 3000, 5300);
      app.model.Nodes[shooter].Locked = app.model.Nodes[trigger].Locked = true;
      app.model.Nodes[shooter].Res1 = trigger;
      app.sel.iSel = shooter;
    }
    if (tick > 2600 && tick % 40 == 0) mnuFire_Click(app);
    if (tick > 2600 && tick % 25 == 0) timerFireWorks_Timer(app);
    if (tick == 2950) mnuCompact_Click(app);
    Timer1_Timer(app);
    if (tick % 100 == 0) Dump(app, tick);
  }
  std::printf("panels %s | %s | %s\n", app.ui.StatusBar1.Panel(3).c_str(), app.ui.StatusBar1.Panel(4).c_str(),
              app.ui.StatusBar1.Panel(5).c_str());
  return 0;
}
