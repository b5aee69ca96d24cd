/*
 * Pins down the geometry helpers with tables of values and small models: snapping to a grid, the
 * angle of a vector where y grows downwards, the node at the far end of a link, and random
 * colours.
 */
#include "model/geometry.h"

#include <gtest/gtest.h>

#include "app/kelvane.h"
#include "app/new_items.h"
#include "fakes/fake_random.h"
#include "fakes/model_builder.h"

namespace kelvane {
namespace {

TEST(Geometry, SnapToGrid) {
  struct Case {
    float grid, p, snapped;
  } cases[] = {
      {250, 0, 0},       {250, 125, 250},   {250, 124.4f, 0}, {250, 124.5f, 0},  {250, 125.5f, 250},
      {250, 500, 500},   {250, -1, 0},      {250, -249, 0},   {250, -250, -250}, {250, -374, -250},
      {250, -376, -250}, {250, 374.6f, 500}, {250, -130, 0},  {250, -300, -250}, {251, 125, 0},
      {251, 126, 251},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapToGrid(c.p, c.grid, true), c.snapped) << c.grid << " " << c.p;
  EXPECT_EQ(SnapToGrid(123.4f, 250, false), 123.4f);
  // A step that rounds to nothing snaps nothing instead of dividing by zero.
  EXPECT_EQ(SnapToGrid(123.4f, 0.4f, true), 123.4f);
  EXPECT_EQ(SnapToGrid(123.4f, -250, true), 123.4f);

  Kelvane app;
  EXPECT_EQ(SnapToGrid(app, 130), 130);  // "snap" starts up
  app.ui.Toolbar1.SetValue("snap", 1);
  EXPECT_EQ(SnapToGrid(app, 130), 250);
}

TEST(Geometry, VectorAngle) {
  struct Case {
    float vx, vy, angle;
  } cases[] = {
      {0, 0, 0},      {0, -3, 1.5708f}, {0, 3, 4.7124f}, {2, 0, 0},          {-2, 0, 3.1416f},
      {1, -1, 0.7853982f}, {-1, -1, 2.3562018f}, {-1, 1, 3.9269982f}, {1, 1, 5.4978018f},
  };
  // The diagonals rest on the rounded constant 3.1416: (-1, -1) expects 3.1416 - 0.7853982 =
  // 2.3562018. The exact 2.3561945 would lie outside the tolerance of EXPECT_FLOAT_EQ.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GetVectorAngle(c.vx, c.vy), c.angle) << c.vx << "," << c.vy;
  EXPECT_EQ(GetVectorAngle(0, -1), 1.5708f);
}

TEST(Geometry, TriggerNodeIsTheOtherEndOfTheLowestUsedLink) {
  Kelvane app;
  for (int i = 0; i < 9; ++i) testing::AddNode(app, 0, 0);
  testing::AddLink(app, 4, 6);
  app.model.Links[1].Used = false;
  EXPECT_EQ(GetTriggerNode(app.model, 4), 0);
  testing::AddLink(app, 1, 2);
  testing::AddLink(app, 8, 4);
  testing::AddLink(app, 1, 7);
  testing::AddLink(app, 4, 2);
  // Links 3 and 5 both touch node 4. Link 3 is the lower one and runs from 8 to 4, so a match on
  // the second end has to return the first.
  EXPECT_EQ(GetTriggerNode(app.model, 4), 8);
  testing::AddLink(app, 9, 9);
  EXPECT_EQ(GetTriggerNode(app.model, 9), 9);
}

TEST(Geometry, RandomColourDrawsRedGreenBlueAfterAReseed) {
  testing::FakeRandom random({0.0, 0.5, 0.999999});
  // A channel is the draw times 256, rounded down: 0.999999 gives 255.9997 and therefore 255.
  EXPECT_EQ(GetRandomColor(random), 0 + 256 * 128 + 65536 * 255);
  EXPECT_EQ(random.reseeds, 1);
  SystemRandom system;
  for (int i = 0; i < 1000; ++i) {
    int32_t c = GetRandomColor(system);
    ASSERT_GE(c, 0);
    ASSERT_LE(c, 16777215);
  }
  // Reseeding in quick succession still gives different colours.
  int32_t a = GetRandomColor(system), b = GetRandomColor(system);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace kelvane
