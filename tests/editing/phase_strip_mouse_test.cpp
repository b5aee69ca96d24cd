#include "editing/phase_strip_mouse.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "app/clear_animation.h"
#include "display/phase_manager.h"
#include "editing/editing_fixture.h"

namespace kelvane::testing {
namespace {

using ::testing::ElementsAre;

// Logs the calls and, as the screen does, places the markers where the
// hit test finds them.
class PlacingRedraw : public LoggingRedraw {
 public:
  using LoggingRedraw::LoggingRedraw;
  void DrawPhaseManager(Kelvane& app, float phase) override {
    LoggingRedraw::DrawPhaseManager(app, phase);
    kelvane::DrawPhaseManager(app, phase);
  }
};

// A strip 14280 twips wide: 0 degrees at x 1428, 360 at 12852, 22.5 degrees
// every 714 twips. Link 1 animates at 90 degrees (marker at 4284, 300),
// link 2 at 180 (7140, 300); link 3 is a plain link.
class PhaseStripMouse : public EditingTest {
 protected:
  PlacingRedraw placing{calls};

  PhaseStripMouse() {
    app.redraw = &placing;
    app.ui.picPhase.Width = 14280;
    app.ui.picPhase.Height = 855;
    app.run.AnimationTime = 0.5f;
    AddNode(1000, 1000);
    AddNode(3000, 1000);
    for (float angle : {90.0f, 180.0f}) {
      const int32_t l = AddLink(1, 2);
      Link(l).Animator = true;
      Link(l).Angle = angle;
    }
    AddLink(1, 2);
    app.DrawPhaseManager(0);
    calls.clear();
  }

  void Press(float X, float Y, int button = 1) { picPhase_MouseDown(app, button, 0, X, Y); }
  void Move(float X, float Y) { picPhase_MouseMove(app, 1, 0, X, Y); }
  void Release(float X, float Y, int button = 1) { picPhase_MouseUp(app, button, 0, X, Y); }
  void DoubleClick(float X, float Y) {
    Press(X, Y);
    Release(X, Y);
    picPhase_DoubleClickPress(app, 1, 0, X, Y);
    Release(X, Y);
  }
};

TEST(SnapToPhaseGrid, ReadsTheAngleAtAPosition) {
  struct Case {
    float W, P;
    bool snap;
    std::optional<float> angle;
  };
  const Case cases[] = {
      {14280, 1784, true, 0.0f},  // just under half a step
      {14280, 1785, true, 22.5f},  // exactly half a step rounds up
      {14280, 2000, true, 22.5f},
      {14280, 1000, true, 0.0f},   // left of the 0-degree line
      {14280, 13000, true, 360.0f},  // right of the 360-degree line
      {14280, 1785, false, 11.25f},
      {14280, 2000, false, 18.02521f},
      {14280, 1000, false, 0.0f},
      {14280, 13000, false, 360.0f},
      {20, 5, true, 67.5f},  // the narrowest strip with a whole twip per step
      {20, 5, false, 67.5f},
      {10, 5, true, std::nullopt},  // a step rounds to no twip at all
      {0, 0, true, std::nullopt},
      {0, 0, false, std::nullopt},  // would be 0 / 0
      {0, 500, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("W " + std::to_string(c.W) + " P " + std::to_string(c.P) + (c.snap ? " snap" : ""));
    const std::optional<float> angle = SnapToPhaseGrid(c.P, c.W, 22.5f, c.snap);
    ASSERT_EQ(angle.has_value(), c.angle.has_value());
    if (angle) {
      EXPECT_EQ(*angle, *c.angle);
    }
  }
}

TEST_F(PhaseStripMouse, DraggingAMarkerSetsItsAngle) {
  SetButton("snap", true);
  Press(7140, 300);
  EXPECT_TRUE(app.run.DraggingPhase);
  EXPECT_EQ(app.sel.iPhaseLink, 2);
  EXPECT_EQ(app.sel.iSelLink, 2);
  // The press refreshes no read-out.
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0.5)", "DisplayScene(-1,-1)"));

  Move(2000, 5000);  // the pointer's y does not matter
  EXPECT_FLOAT_EQ(Link(2).Angle, 22.5f);
  EXPECT_EQ(Link(2).Res1, 1428 + 714);  // the marker follows, in steps
  Move(-3000, 300);
  EXPECT_FLOAT_EQ(Link(2).Angle, 0);
  SetButton("snap", false);
  Move(1785, 300);
  EXPECT_FLOAT_EQ(Link(2).Angle, 11.25f);
  // Out past the 360-degree line and released there.
  Move(20000, -400);
  EXPECT_FLOAT_EQ(Link(2).Angle, 360);
  calls.clear();
  Release(20000, -400);
  EXPECT_FALSE(app.run.DraggingPhase);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Link(2).Animator);
  EXPECT_FLOAT_EQ(Link(1).Angle, 90);

  Move(5000, 300);  // no drag now: only a hover
  EXPECT_FLOAT_EQ(Link(2).Angle, 360);
}

TEST_F(PhaseStripMouse, AStripTooNarrowForTheScaleLeavesTheAngle) {
  Press(7140, 300);
  app.ui.picPhase.Width = 0;
  for (bool snap : {true, false}) {
    SetButton("snap", snap);
    Move(500, 300);
    EXPECT_FLOAT_EQ(Link(2).Angle, 180);
  }
  EXPECT_TRUE(app.run.DraggingPhase);
}

TEST_F(PhaseStripMouse, HoverNamesTheLinkWithoutItsAnimatorNote) {
  Move(4284, 300);
  EXPECT_EQ(app.sel.iOverPhase, 1);
  EXPECT_EQ(Panel(5), "Link: 1");
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0.5)", "DisplayScene(-1,-1)"));
  Move(4284, 600);
  EXPECT_EQ(app.sel.iOverPhase, -1);
  EXPECT_EQ(Panel(5), "");
}

TEST_F(PhaseStripMouse, DoubleClickOnAMarkerEndsTheAnimator) {
  Panel(5) = "Link: 1";
  DoubleClick(4284, 300);
  EXPECT_FALSE(Link(1).Animator);
  EXPECT_FLOAT_EQ(Link(1).Angle, 90);
  EXPECT_EQ(app.sel.iPhaseLink, -1);
  EXPECT_EQ(app.sel.iSelLink, 1);
  EXPECT_FALSE(app.run.DraggingPhase);
  EXPECT_EQ(Panel(5), "");
  EXPECT_TRUE(Link(2).Animator);
  calls.clear();
  picPhase_DblClick(app);  // nothing selected in the strip now
  EXPECT_TRUE(calls.empty());
}

TEST_F(PhaseStripMouse, PressOnEmptySpaceTakesTheDrawingAreasLink) {
  app.sel.iSelLink = 2;
  Press(10000, 700);
  EXPECT_FALSE(app.run.DraggingPhase);
  EXPECT_EQ(app.sel.iPhaseLink, 2);
  picPhase_DoubleClickPress(app, 1, 0, 10000, 700);
  EXPECT_FALSE(Link(2).Animator);

  app.sel.iSelLink = -1;
  Press(10000, 700);
  EXPECT_EQ(app.sel.iPhaseLink, -1);
}

TEST_F(PhaseStripMouse, RightPressClearsEverySelectionOfTheStrip) {
  Press(7140, 300);
  Move(7140, 300);
  app.sel.iOverPhase = 1;
  calls.clear();
  Press(7140, 300, 2);
  EXPECT_FALSE(app.run.DraggingPhase);
  EXPECT_EQ(app.sel.iOverPhase, -1);
  EXPECT_EQ(app.sel.iPhaseLink, -1);
  EXPECT_EQ(app.sel.iSelLink, -1);
  EXPECT_THAT(calls, ElementsAre("DrawPhaseManager(0.5)", "DisplayScene(-1,-1)"));
}

TEST_F(PhaseStripMouse, AStaleStripLinkIsNeverWrittenThrough) {
  // A clear of the model during a drag leaves the strip's link behind.
  Press(7140, 300);
  ClearAnimation(app);
  ASSERT_EQ(UBound(app.model.Links), 0);
  Move(2000, 300);
  EXPECT_EQ(app.sel.iPhaseLink, 2);
  EXPECT_EQ(app.sel.iOverPhase, -1);
  calls.clear();
  picPhase_DblClick(app);
  EXPECT_TRUE(calls.empty());

  // A press on empty space copies a stale link of the drawing area.
  app.sel.iSelLink = 7;
  Press(10000, 700);
  EXPECT_EQ(app.sel.iPhaseLink, 7);
  calls.clear();
  picPhase_DoubleClickPress(app, 1, 0, 10000, 700);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(UBound(app.model.Links), 0);
}

}  // namespace
}  // namespace kelvane::testing
