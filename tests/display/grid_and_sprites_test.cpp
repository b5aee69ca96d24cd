/*
 * Checks the grid of dots and the node pictures by the calls they leave on a recording scene
 * canvas. The grid tests vary the toolbar button, the step, the drawing area and the extent the
 * canvas can show, since each of these can limit the dots. The picture tests vary the nodes'
 * sprite index and Used flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display/colors.h"
#include "display/grid.h"
#include "display/sprites.h"
#include "fakes/display_app.h"

namespace kelvane {
namespace {

using testing::CircleCall;
using testing::DisplayApp;
using testing::Op;
using testing::PictureCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GridTest : public ::testing::Test, public DisplayApp {
 protected:
  GridTest() {
    app.ui.Toolbar1.SetValue("grid", 1);
    app.ui.picS.Width = 1000;
    app.ui.picS.Height = 600;
    app.world.GridRadius = 15.5f;
  }
  static testing::DrawCall Dot(float x, float y) {
    return CircleCall(x, y, 15.5f, colors::LightGrey, colors::LightGrey);
  }
};

TEST_F(GridTest, DotsStartOneStepFromTheCornerColumnByColumn) {
  DisplayGrid(app);
  EXPECT_THAT(scene.calls, ElementsAre(Dot(250, 250), Dot(250, 500), Dot(500, 250), Dot(500, 500), Dot(750, 250),
                                       Dot(750, 500), Dot(1000, 250), Dot(1000, 500)));
}

TEST_F(GridTest, NoDotsWhileTheButtonIsUpOrTheAreaIsSmallerThanOneStep) {
  app.ui.Toolbar1.SetValue("grid", 0);
  DisplayGrid(app);
  EXPECT_THAT(scene.calls, IsEmpty());
  app.ui.Toolbar1.SetValue("grid", 1);
  // One twip short of the step of 250, so not even the first column fits.
  app.ui.picS.Width = 249;
  DisplayGrid(app);
  EXPECT_THAT(scene.calls, IsEmpty());
}

TEST_F(GridTest, StepIsRoundedAndStepsBelowTheDialogsMinimumDrawNoGrid) {
  struct Case {
    // Rounding comes first, with halves to the even neighbour (332.5 gives 332), then the minimum
    // of 50 is applied: 49.6 becomes 50 and passes, 49.4 becomes 49 and gives 0.
    float gridSize;
    int64_t step;
  } cases[] = {{250, 250}, {333.5f, 334}, {332.5f, 332}, {49.6f, 50}, {49.4f, 0}, {1, 0}, {0, 0}, {-250, 0}};
  for (const Case& c : cases) EXPECT_EQ(GridStep(c.gridSize), c.step) << c.gridSize;
  app.world.GridSize = 333.5f;
  DisplayGrid(app);
  EXPECT_THAT(scene.calls, ElementsAre(Dot(334, 334), Dot(668, 334)));
  scene.calls.clear();
  app.world.GridSize = 1;
  DisplayGrid(app);
  EXPECT_THAT(scene.calls, IsEmpty());
}

// A drawing area far larger than its canvas: the dots stop with the first
// column and row that lie at or beyond the canvas's edge. (An area of 3e38
// twips is run by the simulation tool's test.)
TEST_F(GridTest, DotsStopAtTheEdgeOfTheCanvas) {
  struct Case {
    float width, height;
    Extent shown;
    // Columns times rows. For 99990 by 14900 at step 250, the first column at or beyond the edge
    // is number 400 (at 100000) and the first such row is number 60 (at 15000).
    size_t dots;
  } const cases[] = {
      {200000, 200000, {700, 400}, 3 * 2},  // up to 750 and 500
      {200000, 200000, {750, 500}, 3 * 2},  // an edge on a grid line
      {1000, 600, {10, 10}, 1},             // one dot reaches into the corner
      {1000, 600, {0, 0}, 0},               // a canvas that holds nothing
      {1000, 600, {1e6, 1e6}, 4 * 2},       // the whole area
      {200000, 200000, {99990, 14900}, 400 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.width);
    scene.calls.clear();
    scene.shown = c.shown;
    app.ui.picS.Width = c.width;
    app.ui.picS.Height = c.height;
    DisplayGrid(app);
    EXPECT_EQ(scene.calls.size(), c.dots);
    if (!scene.calls.empty()) {
      EXPECT_EQ(scene.calls.front(), Dot(250, 250));
    }
  }
  // This reads the calls of the last case, so that case must stay last in the table.
  EXPECT_EQ(scene.calls.back(), Dot(100000, 15000));
}

class SpritesTest : public ::testing::Test, public DisplayApp {};

TEST_F(SpritesTest, PicturesAreCentredOnTheirNodesInNodeOrder) {
  // Indexes count from 1, so SpriteIndex 2 is the 301 by 150 picture: on the first node its corner
  // lies at 1000 - 150.5 = 849.5 and 1000 - 75 = 925.
  sprites.sizes = {{480, 480}, {301, 150}};
  const int32_t a = AddNode(1000, 1000), b = AddNode(1100, 1000), none = AddNode(5000, 5000);
  const int32_t unused = AddNode(2000, 2000);
  Node(a).SpriteIndex = 2;
  Node(b).SpriteIndex = 2;
  Node(none).Sprite = "ball.bmp";  // the name alone shows nothing
  Node(unused).SpriteIndex = 1;
  Node(unused).Used = false;
  ShowImages(app);
  EXPECT_THAT(scene.calls, ElementsAre(PictureCall(2, 849.5f, 925), PictureCall(2, 949.5f, 925)));
}

TEST_F(SpritesTest, AnIndexWithNoLoadedPictureShowsNothing) {
  sprites.sizes = {{480, 480}};
  // With one picture loaded only index 1 is valid, and the two bad nodes before it must not keep
  // the third from being shown.
  for (int32_t index : {2, -1, 1}) Node(AddNode(1000, 1000)).SpriteIndex = index;
  ShowImages(app);
  EXPECT_THAT(scene.calls, ElementsAre(PictureCall(1, 760, 760)));
}

}  // namespace
}  // namespace kelvane
