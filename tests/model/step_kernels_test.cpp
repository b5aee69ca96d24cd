/*
 * Checks how a step kernel is chosen by name and that the kernels agree bit for bit. For each
 * scenario a fresh model is built, stepped 150 times with one kernel and written out as text, and
 * the texts are compared. The kernel in use is shared by the whole process and not held by the
 * app, so the fixture resets it after each test. A kernel that rounds, orders or skips anything
 * differently shows up as a different text.
 */
#include "model/step_kernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/kelvane.h"
#include "app/physics_step.h"
#include "fakes/fake_random.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"

namespace kelvane {
namespace {

using testing::AddLink;
using testing::AddNode;

// Puts the default kernel back, whatever a test chose.
class StepKernelsTest : public ::testing::Test {
 protected:
  ~StepKernelsTest() override { UseStepKernel(StepKernels().front()); }
};

TEST_F(StepKernelsTest, TheScalarLoopsAreAlwaysThereAndLast) {
  // The list runs from the default kernel at the front to "scalar" at the back; with one kernel
  // both are the same entry.
  const std::vector<std::string> kernels = StepKernels();
  ASSERT_FALSE(kernels.empty());
  EXPECT_EQ(kernels.back(), "scalar");
  EXPECT_EQ(StepKernelInUse(), kernels.front());
  // An unknown name is refused and leaves the current choice in place.
  EXPECT_FALSE(UseStepKernel("no such kernel"));
  EXPECT_EQ(StepKernelInUse(), kernels.front());
  for (const std::string& name : kernels) {
    EXPECT_TRUE(UseStepKernel(name));
    EXPECT_EQ(StepKernelInUse(), name);
  }
}

// Every bit of the records the step writes, and what it showed.
std::string Trace(const Kelvane& app, const testing::RecordingRedraw& redraw) {
  std::string out;
  char line[256];
  // Floats are compared by their bit patterns, so 0 and -0 differ and a NaN can equal itself,
  // which == would not give.
  auto bits = [](float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
  };
  for (ConstNodeRef n : app.model.Nodes) {
    std::snprintf(line, sizeof line, "%d %d %d %x %x %x %x %x %d %d\n", n.Used, n.X, n.Y, bits(n.Vx), bits(n.Vy),
                  bits(n.Fx), bits(n.Fy), bits(n.Rotate), n.color, n.Res3);
    out += line;
  }
  for (ConstLinkRef l : app.model.Links) {
    std::snprintf(line, sizeof line, "%x %d\n", bits(l.CurrentLength), l.Res3);
    out += line;
  }
  for (const auto& dot : redraw.path) {
    std::snprintf(line, sizeof line, "path %x %x %d\n", bits(dot.x), bits(dot.y), dot.color);
    out += line;
  }
  // The status text, time direction and selection are added because a step can change more than
  // the records.
  return out + app.ui.StatusBar1.Panel(5) + " " + std::to_string(app.run.TimeDirection) + " " +
         std::to_string(app.sel.iSel);
}

// A net of n x n nodes, some of them heavy, massless, locked or stopped, with
// a few odd links, in a world with every force.
void Net(Kelvane& app, int n) {
  app.ui.picS.Width = 4000;
  app.ui.picS.Height = 3000;
  app.world.Viscosity = 0.03f;
  app.world.LeftWind = 0.2f;
  app.world.DeltaAngle = 2;
  app.ui.Toolbar1.SetValue("animation", 1);
  app.ui.menu.mnuAllowZero.Checked = true;
  // Nodes are appended in row order, so row r, column c is slot first + r * n + c; the links and
  // odd cases below rely on this.
  const int32_t first = UBound(app.model.Nodes) + 1;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      NodeRef node = app.model.Nodes[AddNode(app, 300 + c * 170 + r * 13, 200 + r * 150)];
      node.Mass = c == 2 ? 2.5f : c == 4 ? 0.0f : 1.0f;
      node.Locked = r == 0 && c % 3 == 0;
      // For n = 9 the sum is at most 8 * 31 + 8 * 17 = 384, so the speeds run from -450 to -66.
      node.Vx = static_cast<float>((r * 31 + c * 17) % 900) - 450;
    }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const int32_t i = first + r * n + c;
      // Neighbours stand 170 apart but the link's length is 160, so the net starts under tension.
      if (c + 1 < n) AddLink(app, i, i + 1, 160, 3);
      if (r + 1 < n) {
        LinkRef l = app.model.Links[AddLink(app, i, i + n, 140, 4)];
        l.Animator = (r + c) % 4 == 0;
        l.Angle = static_cast<float>(c * 40);
      }
    }
  // Values that a plain conversion to a 32-bit integer cannot hold: an infinite speed in row 1,
  // column 1, and 4e9 in row 2, column 0.
  app.model.Nodes[first + n + 1].Vy = std::numeric_limits<float>::infinity();
  app.model.Nodes[first + 2 * n].Vx = 4e9f;
  AddLink(app, first, first, 0, 2);                         // of zero length
  app.model.Links[AddLink(app, first, first + 1)].N2 = -7;  // a damaged end
  app.model.Links[AddLink(app, first + 1, first + 2)].Used = false;
  // Row 0, column 3 becomes a hole although links still end there.
  app.model.Nodes[first + 3].Used = false;
  app.sel.iSel = first + 2 * n + 3;
}

// A fixed line at y = 2200, beyond the net's last row, which starts at 200 + 8 * 150 = 1400 for n
// = 9. Both ends are locked, and its length is the full span, 3800 - 100 = 3700.
void Barrier(Kelvane& app) {
  const int32_t a = AddNode(app, 100, 2200), b = AddNode(app, 3800, 2200);
  app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
  LinkRef l = app.model.Links[AddLink(app, a, b, 3700, 0)];
  l.Barrier = true;
  l.CurrentLength = 3700;
}

struct Scenario {
  const char* name;
  std::function<void(Kelvane&)> setUp;
};

TEST_F(StepKernelsTest, EveryKernelStepsTheModelToTheSameBits) {
  // Each setUp changes the finished net, some by slot number, so it must run after Net.
  const Scenario scenarios[] = {
      {"floor and ceiling", [](Kelvane& app) { app.ui.menu.mnuCeiling.Checked = true; }},
      // Whole runs of used free nodes of usable mass, between locked ones.
      {"runs of plain nodes",
       [](Kelvane& app) {
         // Massless nodes would break up the runs, so they get mass 1 here.
         for (NodeRef n : app.model.Nodes)
           if (n.Mass == 0) n.Mass = 1;
         app.ui.menu.mnuCeiling.Checked = true;
       }},
      {"walls",
       [](Kelvane& app) {
         app.ui.menu.mnuWalls.Checked = true;
         app.ui.menu.mnuDisplayPath.Checked = true;
       }},
      {"walls reversing the model",
       [](Kelvane& app) {
         app.ui.menu.mnuWalls.Checked = true;
         app.ui.menu.mnuReverseModel.Checked = true;
       }},
      {"barriers and fireworks",
       [](Kelvane& app) {
         Barrier(app);
         app.ui.menu.mnuIgnoreBarriers.Checked = false;
         app.ui.timerFireWorks.Enabled = true;
       }},
      {"rotation", [](Kelvane& app) { app.model.Nodes[7].Rotate = 0.3f; }},
      {"attraction", [](Kelvane& app) { app.model.Nodes[12].Gravity = 0.5f; }},
      {"random colours", [](Kelvane& app) { app.ui.menu.mnuRandom.Checked = true; }},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    std::string expected;
    // The first kernel's text becomes the reference for the others. It is never empty, as it holds
    // at least two numbers, so the test for empty below is true just once per scenario.
    for (const std::string& kernel : StepKernels()) {
      SCOPED_TRACE(kernel);
      ASSERT_TRUE(UseStepKernel(kernel));
      Kelvane app;
      testing::QuietWorld(app);
      testing::RecordingRedraw redraw;
      // Made anew for each kernel, so that each one draws the same numbers from the start.
      testing::FakeRandom random({0.1, 0.7, 0.35, 0.9});
      app.redraw = &redraw;
      app.platform.random = &random;
      app.world.Gravity = 1;
      Net(app, 9);
      scenario.setUp(app);
      for (int step = 0; step < 150; ++step) CalculatePositions(app);
      const std::string trace = Trace(app, redraw);
      if (expected.empty())
        expected = trace;
      else
        EXPECT_EQ(trace, expected);
    }
  }
}

}  // namespace
}  // namespace kelvane
