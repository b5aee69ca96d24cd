/*
 * Checks the overlays written over the scene: node and link numbers, the full data listing and the
 * one-line summary. The tests fill the model, print, and compare text, position and colour with
 * the calls of a recording canvas. Positions follow from the cursor, which moves down 165 for each
 * line, and from the width W for the tables at the right. Numbers shown rounded take halves to the
 * even neighbour.
 */
#include "display/overlays.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display/colors.h"
#include "fakes/display_app.h"

namespace kelvane {
namespace {

using testing::DisplayApp;
using testing::Op;
using testing::TextCall;
using ::testing::ElementsAre;

// The texts joined by the given numbers of blanks.
std::string Spaced(std::vector<std::string> texts, std::vector<size_t> blanks) {
  // blanks[i - 1] is the gap between texts i - 1 and i, so blanks must hold one entry fewer than
  // texts, and texts at least one.
  std::string out = texts[0];
  for (size_t i = 1; i < texts.size(); ++i) out += std::string(blanks[i - 1], ' ') + texts[i];
  return out;
}

// One line of the recording canvas's normal font.
constexpr float kLine = 165;
constexpr float W = 6000;

class OverlaysTest : public ::testing::Test, public DisplayApp {
 protected:
  OverlaysTest() {
    app.ui.picS.Width = W;
    app.ui.picS.Height = 4000;
    app.ui.picS.ForeColor = 0x777777;
  }
  static testing::DrawCall Black(float x, float y, std::string text) {
    return TextCall(x, y, std::move(text), colors::Black);
  }
  std::vector<std::string> TextsFrom(const std::string& first) const {
    const auto texts = scene.Texts();
    auto it = std::find(texts.begin(), texts.end(), first);
    return {it, texts.end()};
  }
};

TEST_F(OverlaysTest, NumbersStandBesideNodesInBlueAndBesideLinkMidpointsInRed) {
  // Eleven unused nodes take numbers 1 to 11 and print nothing, which also gives the live ones
  // two-digit numbers.
  for (int i = 0; i < 11; ++i) Node(AddNode(0, 0)).Used = false;
  const int32_t n = AddNode(3000, 2000);
  const int32_t m = AddNode(3001, 2001);
  AddLink(n, m);
  PrintNumbers(app);
  // A node's number is offset from it by -100 and +100; a link's by -100 and +75 from its
  // midpoint, here (3000.5, 2000.5).
  EXPECT_THAT(scene.calls, ElementsAre(TextCall(2900, 2100, " 12 ", colors::Blue),
                                       TextCall(2901, 2101, " 13 ", colors::Blue),
                                       TextCall(2900.5f, 2075.5f, " 1 ", colors::Red)));
  EXPECT_EQ(app.ui.picS.ForeColor, colors::Red);
}

TEST_F(OverlaysTest, DataWithNothingSelectedShowsTheCountsAndFourEmptyTables) {
  PrintDataOnScreen(app);
  // The tables start at 400 and step by 165. One blank line separates the first two (895 to 1225),
  // while two blank lines precede each of the last two, as from 1720 to 2215.
  EXPECT_THAT(scene.calls,
              ElementsAre(Black(100, 400 + kLine, "Used Nodes: 0/0"), Black(100, 400 + 2 * kLine, "Used Links:   0/0"),
                          Black(W - 1600, 400, "--- Animator Links ---"), Black(W - 1400, 565, "#  Angle  Force"),
                          Black(W - 1600, 730, std::string(30, '-')), Black(W - 1200, 895, "(none)"),
                          Black(W - 1600, 1225, "--- Rotation Nodes ---"), Black(W - 1400, 1390, "#  Force"),
                          Black(W - 1600, 1555, std::string(30, '-')), Black(W - 1200, 1720, "(none)"),
                          Black(W - 1600, 2215, "--- All Links ---"),
                          Black(W - 2500, 2380, "#    k  Angle  Force  Rest  Current"),
                          Black(W - 2500, 2545, std::string(60, '-')), Black(W - 1200, 2710, "(none)"),
                          Black(W - 1600, 3205, "--- All Nodes ---"), Black(W - 1800, 3370, "#     mass    gravity"),
                          Black(W - 1800, 3535, std::string(30, '-')), Black(W - 1200, 3700, "(none)")));
  EXPECT_EQ(app.ui.picS.ForeColor, colors::Black);
}

TEST_F(OverlaysTest, SelectedNodeAndLinkSections) {
  const int32_t a = AddNode(-120, 340);
  NodeRef n = Node(a);
  n.Mass = 0.5f;
  n.Gravity = 2.5f;
  n.Locked = true;
  n.Vx = 2.5f;
  n.Vy = -3.5f;
  const int32_t l = AddLink(a, a);
  LinkRef k = Link(l);
  k.k = 5;
  k.Animator = true;
  k.Angle = 90.25f;
  k.Force = 0.2f;
  k.CurrentLength = 100.5f;
  k.RestLength = 101.5f;
  app.sel.iSel = a;
  app.sel.iSelLink = l;
  app.DecimalSeparator = ',';
  PrintDataOnScreen(app);
  const auto texts = scene.Texts();
  // Nine node texts, eight link texts and the two counts, followed by the first table heading to
  // show where the left side ends.
  const std::vector<std::string> left(texts.begin(), texts.begin() + 20);
  // The sections mix rounded and unrounded values: Vx 2.5 shows 2, Vy -3.5 shows -4 and the link's
  // force 0.2 shows 0, while mass, the node's force and the angle keep their fraction, with the
  // locale's comma.
  EXPECT_THAT(left, ElementsAre("--- Selected Node ---", "Node 1", "mass: 0,5", "force: 2,5", "locked: True",
                                "X:    -120", "Y:    340", "Vx:  2", "Vy:  -4", "--- Selected Link ---", "Link 1",
                                "Animator: True", "k: 5", "Angle: 90,25", "Force: 0", "CurrentLen: 100",
                                "RestLen: 102", "Used Nodes: 1/1", "Used Links:   1/1", "--- Animator Links ---"));
  // Each section follows a blank line; headings stand at x = 0, details at x = 100.
  EXPECT_EQ(scene.calls[0], Black(0, 400 + kLine, "--- Selected Node ---"));
  EXPECT_EQ(scene.calls[1], Black(100, 400 + 2 * kLine, "Node 1"));
  EXPECT_EQ(scene.calls[9], Black(0, 400 + 11 * kLine, "--- Selected Link ---"));
  // The tables print their unrounded values with the same separator.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), " 0,2 "), 2);
}

TEST_F(OverlaysTest, TableRowsPrintEveryValueAsANumberInItsColumn) {
  const int32_t a = AddNode(0, 0), b = AddNode(0, 0);
  Node(a).Mass = 0.5f;
  Node(b).Mass = 1.5f;
  Node(b).Gravity = -2.5f;
  Node(b).Rotate = -2.5f;
  const int32_t l = AddLink(a, b);
  Link(l).Animator = true;
  Link(l).Angle = 90.4f;
  Link(l).Force = 0.2f;
  Link(l).k = 5.5f;
  Link(l).RestLength = 99.5f;
  Link(l).CurrentLength = 12.25f;
  PrintDataOnScreen(app);

  // The row of all links rounds 5.5 to 6, 99.5 to 100 and 12.25 to 12 but leaves the force alone;
  // masses 0.5 and 1.5 become 0 and 2. A number carries a trailing blank, and a leading one where
  // a minus sign would go. Node 1 has no rotational force and so no row in that table.
  EXPECT_EQ(TextsFrom("--- Animator Links ---"),
              (std::vector<std::string>{"--- Animator Links ---", "#  Angle  Force", std::string(30, '-'), " 1 ",
                                " 90 ", " 0.2 ", "--- Rotation Nodes ---", "#  Force", std::string(30, '-'), " 2 ",
                                "-2.5 ", "--- All Links ---", "#    k  Angle  Force  Rest  Current",
                                std::string(60, '-'), " 1 ", " 6 ", " 90 ", " 0.2 ", " 100 ", " 12 ",
                                "--- All Nodes ---", "#     mass    gravity", std::string(30, '-'), " 1 ", " 0 ", " 0 ",
                                " 2 ", " 2 ", "-2 "}));
  // The animator row: all three columns on the line after the rule.
  const auto calls = scene.Of(Op::Text);
  const auto row = std::find(calls.begin(), calls.end(), Black(W - 1400, 895, " 1 "));
  ASSERT_NE(row, calls.end());
  EXPECT_EQ(row[1], Black(W - 1000, 895, " 90 "));
  EXPECT_EQ(row[2], Black(W - 600, 895, " 0.2 "));
  // The rotation table starts after a blank line below the animator row.
  EXPECT_EQ(row[3], Black(W - 1600, 895 + 2 * kLine, "--- Rotation Nodes ---"));
}

TEST_F(OverlaysTest, SimpleDataIsOneLineOfBareNumbers) {
  app.ui.Timer1.Interval = 20;
  PrintSimpleData(app);
  // With nothing selected the summary is a single call, and the cursor stays on the line.
  EXPECT_THAT(scene.calls, ElementsAre(Black(100, 50,
                                             Spaced({" 1", "0.2", "0.0", "0", "0.5", "20", "20", "0.1"},
                                                    {8, 8, 9, 10, 8, 8, 8}))));
  EXPECT_EQ(app.ui.picS.CurrentY, 50);  // the line has not ended

  const int32_t a = AddNode(0, 0);
  Node(a).Rotate = 1.25f;
  const int32_t l = AddLink(a, a);
  Link(l).k = 5;
  Link(l).Angle = 89.5f;
  Link(l).Force = 0.2f;
  app.sel.iSel = a;
  app.sel.iSelLink = l;
  scene.calls.clear();
  PrintSimpleData(app);
  ASSERT_EQ(scene.calls.size(), 3u);
  // The node's and the link's numbers begin at fixed columns, 7550 and 10800, and printing the
  // link's ends the line.
  EXPECT_EQ(scene.calls[1], Black(7550, 50, Spaced({"1", "0", "1.25", "0", "0"}, {9, 10, 9, 10})));
  EXPECT_EQ(scene.calls[2], Black(10800, 50, Spaced({"5", "90", "0.2"}, {10, 6})));
  EXPECT_EQ(app.ui.picS.CurrentY, 50 + kLine);
  EXPECT_EQ(app.ui.picS.CurrentX, 0);
}

}  // namespace
}  // namespace kelvane
