#include "editing/transforms.h"

#include <cmath>
#include <vector>

#include "editing/editing_fixture.h"
#include "model/selection.h"

namespace kelvane::testing {
namespace {

using Transforms = EditingTest;

TEST_F(Transforms, CentringMovesTheBoxOntoTheDrawingAreasCentre) {
  AddNode(1000, 500);
  AddNode(3000, 1500);
  AddNode(2000, 1000, /*used=*/false);  // moved too, but not part of the box
  AddLink(1, 2);
  CenterAnimation(app);
  EXPECT_EQ(Node(1).X, 5000);
  EXPECT_EQ(Node(1).Y, 1500);
  EXPECT_EQ(Node(2).X, 7000);
  EXPECT_EQ(Node(2).Y, 2500);
  EXPECT_EQ(Node(3).X, 6000);
  EXPECT_FLOAT_EQ(Link(1).RestLength, 0);  // centring leaves links alone
  EXPECT_TRUE(calls.empty());                // and the caller redraws
}

TEST_F(Transforms, CentringSnapsToTheGrid) {
  SetButton("snap", true);
  app.world.GridSize = 250;
  AddNode(1000, 500);
  AddNode(3100, 1500);  // shifted by (3950, 1000): x 4950 and 7050
  CenterAnimation(app);
  EXPECT_EQ(Node(1).X, 5000);
  EXPECT_EQ(Node(2).X, 7000);
  EXPECT_EQ(Node(2).Y, 2500);
}

TEST_F(Transforms, AModelBeyondTheRightEdgeIsNotCentredInOneStep) {
  AddNode(20000, 2000);
  AddNode(22000, 2000);
  CenterAnimation(app);  // minX stays at the width, 12000
  EXPECT_EQ(Node(1).X, 9000);
  EXPECT_EQ(Node(2).X, 11000);
}

TEST_F(Transforms, ScalingAndRotationAboutTheCentre) {
  struct Case {
    const char* name;
    std::vector<void (*)(Kelvane&)> steps;
    int32_t x, y;    // where the node 1000 twips right of the centre ends
    int32_t ux, uy;  // and the unused slot 1000 right of and below it
  } cases[] = {
      {"increase", {Increase}, 4200, 2000, 4200, 3200},
      {"decrease", {Decrease}, 3800, 2000, 3800, 2800},
      {"increase, decrease", {Increase, Decrease}, 3960, 2000, 3960, 2960},
      {"rotate", {RotateAnimation}, 3996, 2087, 3909, 3083},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.model = Model{};
    AddNode(2000, 2000);
    AddNode(4000, 2000);  // centre (3000, 2000)
    AddNode(4000, 3000, /*used=*/false);  // the whole model moves its unused slots too
    for (auto step : c.steps) step(app);
    EXPECT_EQ(Node(2).X, c.x);
    EXPECT_EQ(Node(2).Y, c.y);
    EXPECT_EQ(Node(1).X, 6000 - c.x);
    EXPECT_EQ(Node(1).Y, 4000 - c.y);
    EXPECT_EQ(Node(3).X, c.ux);
    EXPECT_EQ(Node(3).Y, c.uy);
  }
}

TEST_F(Transforms, SeventyTwoRotationsMakeAboutOneTurn) {
  AddNode(2000, 2000);
  AddNode(4000, 2000);
  for (int i = 0; i < 72; ++i) RotateAnimation(app);
  EXPECT_NEAR(Node(2).X, 4000, 30);
  EXPECT_NEAR(Node(2).Y, 2000, 30);
}

TEST_F(Transforms, AffectedLinksComeToRestInTheNewShape) {
  AddNode(2000, 2000);
  AddNode(4000, 2000);
  AddNode(3000, 3000);
  const int32_t stretched = AddLink(1, 2);
  Link(stretched).RestLength = 500;
  Link(stretched).CurrentLength = 2000;
  const int32_t unused = AddLink(2, 3, /*used=*/false);
  const int32_t damaged = AddLink(1, 42);  // an end outside the table keeps its lengths
  Link(damaged).RestLength = 9;
  Increase(app);
  for (int32_t j : {stretched, unused}) {
    ConstLinkRef l = Link(j);
    const double dx = Node(l.N1).X - Node(l.N2).X, dy = Node(l.N1).Y - Node(l.N2).Y;
    EXPECT_FLOAT_EQ(l.RestLength, static_cast<float>(std::sqrt(dx * dx + dy * dy))) << j;
    EXPECT_EQ(l.CurrentLength, l.RestLength);
  }
  EXPECT_FLOAT_EQ(Link(damaged).RestLength, 9);
}

TEST_F(Transforms, ObjectModeNeedsTheOptionAndASelection) {
  // Two pieces: nodes 1-2 and nodes 3-4.
  AddNode(1000, 1000);
  AddNode(2000, 1000);
  AddNode(5000, 3000);
  AddNode(7000, 3000);
  AddLink(1, 2);
  const int32_t other = AddLink(3, 4);
  Link(other).RestLength = 1;
  app.ui.menu.mnuApplyChanges.Checked = true;
  app.sel.iSelLink = 1;  // only a link: its first node becomes the selected node
  Increase(app);
  EXPECT_EQ(app.sel.iSel, 1);
  EXPECT_EQ(Node(1).X, 900);  // about the piece's own centre, 1500
  EXPECT_EQ(Node(2).X, 2100);
  EXPECT_EQ(Node(3).X, 5000);
  EXPECT_FLOAT_EQ(Link(1).RestLength, 1200);
  EXPECT_FLOAT_EQ(Link(other).RestLength, 1);
  // Checked with nothing selected: the whole model.
  NoSelections(app.sel);
  Decrease(app);
  EXPECT_NE(Node(3).X, 5000);
  EXPECT_FLOAT_EQ(Link(other).RestLength, Link(other).CurrentLength);
}

}  // namespace
}  // namespace kelvane::testing
