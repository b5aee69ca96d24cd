/*
 * Checks how the start button and the timer tick share the run state: the button's value switches
 * the timer and clears single stepping, while a tick advances the model, counts the cycle, redraws
 * once and, when single stepping, switches the timer off.
 */
#include "app/clock.h"

#include <gtest/gtest.h>

#include "app/kelvane.h"
#include "fakes/model_builder.h"
#include "fakes/recording_redraw.h"

namespace kelvane {
namespace {

TEST(Clock, StartStopFollowsTheStartButton) {
  Kelvane app;
  // Set beforehand, so that the check below shows that starting clears it.
  app.run.SingleStep = true;
  app.ui.Toolbar1.SetValue("start", 1);
  StartStop(app);
  EXPECT_TRUE(app.ui.Timer1.Enabled);
  EXPECT_FALSE(app.run.SingleStep);
  EXPECT_EQ(app.ui.Toolbar1.Find("start")->ToolTipText, "Stop");
  app.ui.Toolbar1.SetValue("start", 0);
  StartStop(app);
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_EQ(app.ui.Toolbar1.Find("start")->ToolTipText, "Start");
}

TEST(Clock, TickCountsStepsAndStopsAfterASingleStep) {
  Kelvane app;
  testing::QuietWorld(app);
  testing::RecordingRedraw redraw;
  app.redraw = &redraw;
  int32_t n = testing::AddNode(app, 100, 100);
  app.model.Nodes[n].Vx = 1000;
  app.ui.Timer1.Enabled = true;
  Timer1_Timer(app);
  EXPECT_EQ(app.run.CycleCount, 1);
  EXPECT_EQ(app.ui.StatusBar1.Panel(3), "Cycles: 1");
  EXPECT_TRUE(app.ui.Timer1.Enabled);
  app.run.SingleStep = true;
  Timer1_Timer(app);
  EXPECT_EQ(app.run.CycleCount, 2);
  // Two ticks at 1000 twips per second and 0.02 seconds a step: 100 + 20 + 20.
  EXPECT_EQ(app.model.Nodes[n].X, 140);
  EXPECT_FALSE(app.ui.Timer1.Enabled);
  EXPECT_TRUE(app.run.SingleStep);
  EXPECT_EQ(redraw.scenes.size(), 2u);
}

}  // namespace
}  // namespace kelvane
