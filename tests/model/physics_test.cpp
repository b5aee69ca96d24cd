#include "app/physics_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/kelvane.h"
#include "fakes/fake_random.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"
#include "numbers/rounding.h"

namespace kelvane {
namespace {

using testing::AddLink;
using testing::AddNode;

class Physics : public ::testing::Test {
 protected:
  Physics() {
    testing::QuietWorld(app);
    app.redraw = &redraw;
    app.platform.random = &random;
  }
  Kelvane app;
  testing::RecordingRedraw redraw;
  testing::FakeRandom random;
};

TEST_F(Physics, InitialVelocitiesAreIntegratedInTheFirstStep) {
  int32_t n = AddNode(app, 1000, 1000);
  app.model.Nodes[n].Vxo = 2;
  app.model.Nodes[n].Vyo = -1;
  app.ui.menu.mnuUseDirectional.Checked = false;
  app.run.StartPending = true;
  CalculatePositions(app);
  ConstNodeRef node = app.model.Nodes[n];
  EXPECT_EQ(node.Vx, 2000);
  EXPECT_EQ(node.Vy, -1000);
  EXPECT_EQ(node.X, 1040);
  EXPECT_EQ(node.Y, 980);
  EXPECT_FALSE(app.run.StartPending);
  EXPECT_EQ(app.run.AnimationTime, 0.02f);
  EXPECT_EQ(app.ui.StatusBar1.Panel(4), "Time:  0.020");
  ASSERT_EQ(redraw.scenes.size(), 1u);
  // Later steps do not apply them again; a run started later keeps them pending.
  app.model.Nodes[n].Vx = 0;
  app.run.StartPending = true;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[n].Vx, 0);
  EXPECT_TRUE(app.run.StartPending);
}

TEST_F(Physics, DirectionalInitialVelocities) {
  // Vxo is the direction in degrees (90 straight up), Vyo the speed.
  auto C = [](double a) { return std::fabs(std::cos(a * 0.01745)) * 1000; };
  auto S = [](double a) { return std::fabs(std::sin(a * 0.01745)) * 1000; };
  struct Case {
    float direction;
    double vx, vy;
  } cases[] = {
      {45, 707.21, -707.00},      {44.5, C(44), -S(44)},       {135, -C(135), -S(135)},
      {225, -C(225), S(225)},     {315, C(315), S(315)},       {-45, C(-45), -S(-45)},
      {90, -C(90), -S(90)},
  };
  app.ui.menu.mnuUseDirectional.Checked = true;
  for (const Case& c : cases) {
    app.model.Nodes.assign(1, NodeRecord{});
    int32_t n = AddNode(app, 5000, 5000);
    app.model.Nodes[n].Vxo = c.direction;
    app.model.Nodes[n].Vyo = 1;
    app.run.AnimationTime = 0;
    app.run.StartPending = true;
    CalculatePositions(app);
    EXPECT_NEAR(app.model.Nodes[n].Vx, c.vx, 0.01) << c.direction;
    EXPECT_NEAR(app.model.Nodes[n].Vy, c.vy, 0.01) << c.direction;
  }
  app.run.AnimationTime = 0;
  app.model.Nodes.assign(1, NodeRecord{});
  int32_t n = AddNode(app, 5000, 5000);
  app.model.Nodes[n].Vxo = 400;
  app.model.Nodes[n].Vyo = 1;
  app.model.Nodes[n].Vx = 3;
  app.run.StartPending = true;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[n].Vx, 3);  // 360 and above leaves the velocity alone
}

TEST_F(Physics, SlowModeStepsFiveMilliseconds) {
  app.world.TimeInterval = 40;
  app.ui.Toolbar1.SetValue("slow", 1);
  CalculatePositions(app);
  EXPECT_EQ(app.run.AnimationTime, 0.005f);
  app.run.TimeDirection = -1;
  CalculatePositions(app);
  EXPECT_EQ(app.run.AnimationTime, 0.0f);
}

TEST_F(Physics, PhasePictureSkipsEveryHundredthStep) {
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  app.world.DeltaAngle = 0.1f;
  std::vector<int> skipped;
  for (int step = 1; step <= 250; ++step) {
    size_t before = redraw.phases.size();
    CalculatePositions(app);
    if (redraw.phases.size() == before) skipped.push_back(step);
  }
  EXPECT_EQ(skipped, (std::vector<int>{100, 200}));
  EXPECT_FLOAT_EQ(redraw.phases.back(), 0.1f * app.run.AnimationTime);
  app.ui.menu.mnuDisplayAngleManager.Checked = false;
  redraw.phases.clear();
  CalculatePositions(app);
  EXPECT_TRUE(redraw.phases.empty());
}

TEST_F(Physics, SpringForceOnLockedEnds) {
  // Locked nodes keep their collected forces, which makes them visible.
  int32_t a = AddNode(app, 1000, 1000), b = AddNode(app, 2000, 1000);
  app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
  int32_t l = AddLink(app, a, b, 1000, 5);
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[a].Fx, 0);
  EXPECT_EQ(app.model.Links[l].CurrentLength, 1000);
  app.model.Links[l].RestLength = 0;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[a].Fx, 500000);  // pulled towards b
  EXPECT_EQ(app.model.Nodes[b].Fx, -500000);
  EXPECT_EQ(app.model.Nodes[a].Fy, 0);
  // A deleted link pulls no more.
  app.model.Links[l].Used = false;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[a].Fx, 500000);
}

TEST_F(Physics, SpringForceByTheSidesOfTheEnds) {
  // N1 on every side of N2, stretched and compressed; the forces were worked
  // out by hand from the rule that splits |F| onto the ends by the signs of
  // F and of each difference.
  struct Case {
    int32_t dx, dy;  // N1 - N2
    float rest, k;
    float force[4];  // N1 Fx, N1 Fy, N2 Fx, N2 Fy
  } cases[] = {
      {-300, -400, 0, 1, {30000, 40000, -30000, -40000}},  // left of and above, stretched: pulled together
      {317, 211, 0, 1.3f, {-41210, -27429.998f, 41210, 27429.998f}},  // right of and below
      {317, 211, 900, 1.3f, {56187.125f, 37399, -56187.125f, -37399}},  // compressed: pushed apart
      {-317, 211, 900, 1.3f, {-56187.125f, 37399, 56187.125f, -37399}},
      {317, -211, 0, 1.3f, {-41210, 27429.998f, 41210, -27429.998f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy << ", rest " << c.rest);
    app.model = Model{};
    const int32_t b = AddNode(app, 5000, 5000), a = AddNode(app, 5000 + c.dx, 5000 + c.dy);
    app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
    AddLink(app, a, b, c.rest, c.k);
    CalculatePositions(app);
    EXPECT_EQ(app.model.Nodes[a].Fx, c.force[0]);
    EXPECT_EQ(app.model.Nodes[a].Fy, c.force[1]);
    EXPECT_EQ(app.model.Nodes[b].Fx, c.force[2]);
    EXPECT_EQ(app.model.Nodes[b].Fy, c.force[3]);
  }
}

TEST_F(Physics, ALinkOfZeroLengthPullsNeitherWay) {
  // The ends coincide: with "Allow Zero Length Links" the force is split by
  // ddx / 10, without it not at all; both give 0, never a division by L.
  for (bool allow : {false, true}) {
    SCOPED_TRACE(allow);
    app.model = Model{};
    app.ui.menu.mnuAllowZero.Checked = allow;
    const int32_t a = AddNode(app, 3000, 3000), b = AddNode(app, 3000, 3000);
    app.model.Nodes[a].Locked = true;
    const int32_t l = AddLink(app, a, b, 100, 5);  // F = -50000
    CalculatePositions(app);
    EXPECT_EQ(app.model.Links[l].CurrentLength, 0);
    EXPECT_EQ(app.model.Nodes[a].Fx, 0);
    EXPECT_EQ(app.model.Nodes[a].Fy, 0);
    EXPECT_EQ(app.model.Nodes[b].Vx, 0);
    EXPECT_EQ(app.model.Nodes[b].X, 3000);
  }
}

TEST_F(Physics, AnimatorWaitsForItsPhase) {
  int32_t a = AddNode(app, 0, 0), b = AddNode(app, 1000, 0);
  app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;
  int32_t l = AddLink(app, a, b, 1000, 1);
  app.model.Links[l].Animator = true;
  app.model.Links[l].Angle = 90;
  app.model.Links[l].Force = 0.5f;
  app.world.DeltaAngle = 1;
  app.ui.Toolbar1.SetValue("animation", 1);
  app.run.AnimationTime = 1.5f;  // after this step 1.52: |w t| below 1.5705
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[a].Fx, 0);
  app.run.AnimationTime = 1.6f;
  CalculatePositions(app);  // 1.62: the swing has begun, the rest length grows
  const float s = static_cast<float>(0.5 * std::sin(1.62f - 90 * 0.01745) + 1.0);
  // The swung rest length is longer than the link, which pushes the ends apart.
  EXPECT_FLOAT_EQ(app.model.Nodes[a].Fx, (1000 - s * 1000.0f) * 100);
  EXPECT_LT(app.model.Nodes[a].Fx, 0);
  // With "animation" up the link keeps its plain rest length.
  app.model.Nodes[a].Fx = app.model.Nodes[b].Fx = 0;
  app.ui.Toolbar1.SetValue("animation", 0);
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[a].Fx, 0);
}

TEST_F(Physics, RotationPushesAcrossTheLink) {
  int32_t centre = AddNode(app, 1000, 1000), right = AddNode(app, 2000, 1000), below = AddNode(app, 1000, 2000);
  for (int32_t n : {centre, right, below}) app.model.Nodes[n].Locked = true;
  app.model.Nodes[centre].Rotate = 2;
  AddLink(app, centre, right, 1000);
  AddLink(app, centre, below, 1000);
  CalculatePositions(app);
  // A positive Rotate turns its neighbours clockwise on the screen.
  EXPECT_EQ(app.model.Nodes[right].Fy, 2000);
  EXPECT_EQ(app.model.Nodes[below].Fx, -2000);
  EXPECT_EQ(app.model.Nodes[centre].Fx, 0);
  // Unlocked, the collected force moves the node at once.
  app.model.Nodes[right].Locked = false;
  CalculatePositions(app);
  EXPECT_GT(app.model.Nodes[right].Y, 1000);
  EXPECT_EQ(app.model.Nodes[right].Fy, 0);
}

TEST_F(Physics, RotationInTheGeneralRows) {
  // One link per quadrant of N1 seen from N2, neither nearly horizontal nor
  // nearly vertical. The expected forces were worked out by hand from the
  // rows (angle rounded to single, cosine and sine in double); a cosine taken
  // in single precision misses every one of them.
  struct Case {
    int32_t dx, dy;     // N1 - N2
    float force[4];     // N1 Fx, N1 Fy, N2 Fx, N2 Fy
  } cases[] = {
      {-247, -77, {1241.0918f, -386.899078f, -668.280212f, 208.330276f}},
      {-205, 194, {-944.222473f, -893.556824f, 508.42749f, 481.145996f}},
      {170, -194, {856.769348f, 977.725037f, -461.337341f, -526.467346f}},
      {79, 246, {-397.486145f, 1237.7417f, 214.031006f, -666.476318f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    app.model = Model{};
    const int32_t b = AddNode(app, 5000, 5000), a = AddNode(app, 5000 + c.dx, 5000 + c.dy);
    app.model.Nodes[a].Locked = app.model.Nodes[b].Locked = true;  // keeps the forces in view
    app.model.Nodes[a].Rotate = 0.7f;
    app.model.Nodes[b].Rotate = 1.3f;
    AddLink(app, a, b, 0, 0);  // no spring force
    CalculatePositions(app);
    EXPECT_EQ(app.model.Nodes[a].Fx, c.force[0]);
    EXPECT_EQ(app.model.Nodes[a].Fy, c.force[1]);
    EXPECT_EQ(app.model.Nodes[b].Fx, c.force[2]);
    EXPECT_EQ(app.model.Nodes[b].Fy, c.force[3]);
  }
}

TEST_F(Physics, AttractionFallsWithTheSquareOfTheDistance) {
  int32_t pulled = AddNode(app, 12000, 1000), source = AddNode(app, 2000, 1000);
  app.model.Nodes[source].Gravity = 1;
  app.model.Nodes[source].Locked = true;
  CalculatePositions(app);
  // A pull of 10 towards the source: Vx = -10 / mass * dt.
  EXPECT_FLOAT_EQ(app.model.Nodes[pulled].Vx, -0.2f);
  // Two nodes on the same spot do not attract each other.
  app.model.Nodes[pulled] = app.model.Nodes[source];
  app.model.Nodes[pulled].Locked = false;
  app.model.Nodes[pulled].Gravity = 0;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[pulled].Vx, 0);
}

TEST_F(Physics, GravityViscosityAndWind) {
  app.world.Gravity = 1;
  app.world.Viscosity = 0.5f;
  app.world.LeftWind = 2;
  int32_t n = AddNode(app, 5000, 5000);
  app.model.Nodes[n].Vx = 100;
  CalculatePositions(app);
  ConstNodeRef node = app.model.Nodes[n];
  // Fx = -0.5 * 100 * 10 + 2000 = 1500; Vx = 100 + 1500 * 0.02 = 130.
  EXPECT_EQ(node.Vx, 130);
  EXPECT_EQ(node.Vy, 200);  // g = 10000 twips/s^2 for 0.02 s
  EXPECT_EQ(node.X, ToLong(5000 + 0.02 * 130 + 0.0004 * 750));
  EXPECT_EQ(node.Y, 5004);
  EXPECT_EQ(node.Fx, 0);  // forces are spent by the step
}

TEST_F(Physics, RecolouringEveryTenthCycleLockedNodesToo) {
  app.ui.menu.mnuRandom.Checked = true;
  int32_t n = AddNode(app, 100, 100);
  app.model.Nodes[n].Locked = true;
  app.run.CycleCount = 3;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[n].color, 0);
  app.run.CycleCount = 20;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[n].color, 128 + 256 * 128 + 65536 * 128);
}

TEST_F(Physics, NodePathFollowsTheSelectedFreeNode) {
  app.ui.menu.mnuDisplayPath.Checked = true;
  int32_t n = AddNode(app, 1001, 2000);
  app.model.Nodes[n].color = 77;
  AddNode(app, 10, 10);
  app.sel.iSel = n;
  CalculatePositions(app);
  ASSERT_EQ(redraw.path.size(), 1u);
  EXPECT_EQ(redraw.path[0].x, 500.5f);
  EXPECT_EQ(redraw.path[0].y, 1000);
  EXPECT_EQ(redraw.path[0].color, 77);
}

TEST_F(Physics, DegenerateValuesNeverBreakTheStep) {
  // A step of 0, a node without mass, forces beyond any range and positions
  // at the edge of the 32-bit range.
  app.world.TimeInterval = 0;
  app.ui.menu.mnuDisplayAngleManager.Checked = true;
  int32_t massless = AddNode(app, 100, 100);
  app.model.Nodes[massless].Mass = 0;
  app.model.Nodes[massless].Fx = 5;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[massless].X, 100);
  EXPECT_EQ(app.run.AnimationTime, 0);

  app.world.TimeInterval = 20;
  app.model.Nodes[massless].Vx = 1000;
  CalculatePositions(app);
  EXPECT_EQ(app.model.Nodes[massless].Vx, 1000);  // not accelerated
  EXPECT_EQ(app.model.Nodes[massless].X, 120);

  int32_t wild = AddNode(app, 2147483000, -2147483000);
  app.model.Nodes[wild].Vx = std::numeric_limits<float>::max();
  app.model.Nodes[wild].Vy = -std::numeric_limits<float>::max();
  int32_t far = AddNode(app, -2147483000, 2147483000);
  AddLink(app, wild, far, 0, 1e30f);
  app.model.Nodes[far].Gravity = 1e38f;
  app.model.Nodes[far].Rotate = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 5; ++i) CalculatePositions(app);
  for (ConstNodeRef node : app.model.Nodes) {
    EXPECT_TRUE(std::isfinite(node.Vx));
    EXPECT_TRUE(std::isfinite(node.Vy));
  }
}

}  // namespace
}  // namespace kelvane
