/*
 * Checks the phase manager strip: its scale, the numbered markers of the animator links, the
 * selection and hover marks and the sine curve. Drawing also writes to the model and the app: an
 * animator's marker position goes into Res1 and Res4, and PhaseSlotCount counts the markers
 * stacked on each whole degree. The selection and hover marks are placed from those stored
 * positions, so the numbered markers come first.
 */
#include "display/phase_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display/colors.h"
#include "fakes/display_app.h"

namespace kelvane {
namespace {

using testing::CircleCall;
using testing::ClearCall;
using testing::DisplayApp;
using testing::LineCall;
using testing::Op;
using testing::TextCall;
using ::testing::ElementsAre;

constexpr int32_t kFore = 0x101010;
constexpr int32_t kMarkerFill = 0x00C0C0;

// A strip 3600 twips wide: u = 360, and angle a lies at x = 360 + 8a.
class PhaseManagerTest : public ::testing::Test, public DisplayApp {
 protected:
  PhaseManagerTest() {
    app.ui.picPhase.Width = 3600;
    app.ui.picPhase.Height = 860;
    app.ui.picPhase.ForeColor = kFore;
    app.ui.picPhase.BackColor = 0xEEEEEE;
    app.world.NodeColor = kMarkerFill;
    app.sel.iPhaseLink = -1;
    app.sel.iOverPhase = -1;
    AddNode(0, 0);
  }
  int32_t AddAnimator(float angle) {
    const int32_t l = AddLink(1, 1);
    Link(l).Animator = true;
    Link(l).Angle = angle;
    return l;
  }
  void Draw(float phase = 0) {
    phase_calls().clear();
    DrawPhaseManager(app, phase);
  }
  // Draw's parameter hides the canvas member of the same name, so Draw reaches the recorded calls
  // through this.
  std::vector<testing::DrawCall>& phase_calls() { return phase.calls; }
};

TEST_F(PhaseManagerTest, ScaleWithoutAnimatorsIsLinesLabelsAndTheCurve) {
  Draw();
  const auto& calls = phase_calls();
  // One clear, two edge lines, a label and a line for each of seven inner marks, and 361 curve
  // points.
  ASSERT_EQ(calls.size(), 1u + 2 + 7 * 2 + 361);
  EXPECT_EQ(calls[0], ClearCall(0xEEEEEE));
  EXPECT_EQ(calls[1], LineCall(360, 0, 360, 860, kFore, 4));
  // Labels are centred: two characters of 82.5 are 165 wide, so half of that is taken off 720.
  EXPECT_EQ(calls[2], TextCall(720 - 82.5f, 0, "45", kFore));
  EXPECT_EQ(calls[3], LineCall(720, 200, 720, 860, kFore, 1));
  EXPECT_EQ(calls[14], TextCall(2880 - 123.75f, 0, "315", kFore));
  EXPECT_EQ(calls[16], LineCall(3240, 0, 3240, 860, kFore, 4));
  EXPECT_THAT(phase.Texts(), ElementsAre("45", "90", "135", "180", "225", "270", "315"));
  EXPECT_EQ(app.ui.picPhase.DrawWidth, 1);
}

TEST_F(PhaseManagerTest, MarkersStackPerWholeDegreeAndKeepTheirOwnX) {
  struct Case {
    float angle;
    // x comes from the unrounded angle: 360 + 8 * 90.4 = 1083.2 gives 1083. y starts at 300 and
    // grows by 200 for each marker already counted on that degree, so the order of the cases
    // matters: -10 comes third in stack 0 and lands at 700.
    int32_t x, y;
  } cases[] = {
      {90, 1080, 300},    {90.4f, 1083, 500}, {89.6f, 1077, 700},  // all round to 90
      {1.5f, 372, 300},   {2.5f, 380, 500},                        // both round to 2
      {0.5f, 364, 300},   {0, 360, 500},      {360, 3240, 300},    // 0.5 rounds to 0; 360 has its own stack
      {-10, 280, 700},    {400, 3560, 500},                        // outside 0..360: the nearest end's stack
  };
  const int32_t plain = AddLink(1, 1);
  Link(plain).Res1 = 7;
  Link(plain).Res4 = 8;
  for (const Case& c : cases) AddAnimator(c.angle);
  Draw();
  for (size_t i = 0; i < std::size(cases); ++i) {
    ConstLinkRef l = Link(static_cast<int32_t>(i) + 2);
    EXPECT_EQ(l.Res1, cases[i].x) << cases[i].angle;
    EXPECT_EQ(l.Res4, cases[i].y) << cases[i].angle;
  }
  EXPECT_EQ(Link(plain).Res1, 7);
  EXPECT_EQ(Link(plain).Res4, 8);
  EXPECT_EQ(app.PhaseSlotCount[90], 3);
  EXPECT_EQ(app.PhaseSlotCount[2], 2);
  EXPECT_EQ(app.PhaseSlotCount[0], 3);
  EXPECT_EQ(app.PhaseSlotCount[360], 2);

  // Each marker is a disc in the node colour with its link's number on it.
  const auto& calls = phase_calls();
  // The scale takes calls 0 to 16, and the markers are drawn before the curve.
  EXPECT_EQ(calls[17], CircleCall(1080, 300, 60, colors::Black, kMarkerFill));
  EXPECT_EQ(calls[18], TextCall(1080, 300, " 2 ", kFore));

  // The next drawing counts afresh.
  for (int32_t i = 2; i <= UBound(app.model.Links); ++i) Link(i).Animator = false;
  Draw();
  EXPECT_EQ(std::count(app.PhaseSlotCount.begin(), app.PhaseSlotCount.end(), 0), 361);
}

TEST_F(PhaseManagerTest, SelectedAndHoveredMarkersCoverTheNumberedOnesAtTheirStoredPositions) {
  const int32_t former = AddLink(1, 1);  // no longer an animator: its last position stands
  Link(former).Res1 = 500;
  Link(former).Res4 = 700;
  const int32_t hovered = AddAnimator(45);
  app.sel.iPhaseLink = former;
  app.sel.iOverPhase = hovered;
  Draw();
  const auto circles = phase.Of(Op::Circle);
  EXPECT_THAT(circles, ElementsAre(CircleCall(720, 300, 60, colors::Black, kMarkerFill),
                                   CircleCall(500, 700, 60, colors::Black, colors::Blue),
                                   CircleCall(720, 300, 60, colors::Black, colors::White)));
  EXPECT_EQ(phase.Texts().back(), " 2 ");  // no number over the marks

  // None, beyond the table and below it: only the animator's own numbered marker is left.
  for (int32_t stale : {-1, 99, -5}) {
    app.sel.iPhaseLink = stale;
    app.sel.iOverPhase = stale;
    Draw();
    EXPECT_EQ(phase.Of(Op::Circle).size(), 1u) << stale;
  }
}

TEST_F(PhaseManagerTest, SineCurveIsPlottedRightToLeftAndShiftedByThePhase) {
  Draw();
  const auto points = phase.Of(Op::Point);
  ASSERT_EQ(points.size(), 361u);
  // Both the amplitude and the mid-height: y is A * (1 - sine), so 400 for a sine of 0 and 0 at
  // the peak.
  const float A = (860 - 60) / 2.0f;
  EXPECT_FLOAT_EQ(points.front().x1, 3240);  // k = 0 at the 360-degree line
  EXPECT_FLOAT_EQ(points.front().y1, A);
  EXPECT_FLOAT_EQ(points.back().x1, 360);  // k = 360 at the 0-degree line, just below mid-height
  // 6.28 falls just short of a full turn, so the sine is slightly negative and y ends about 1.3
  // below the middle.
  EXPECT_NEAR(points.back().y1, A * (1 - std::sin(6.28)), 0.01);
  EXPECT_GT(points.back().y1, A);
  for (const auto& p : points) EXPECT_EQ(p.color, colors::Red);

  // A quarter turn lifts the first point to the peak, at the top of the strip.
  Draw(1.5707964f);
  EXPECT_NEAR(phase.Of(Op::Point).front().y1, 0, 1e-3);
}

}  // namespace
}  // namespace kelvane
