// Shots, fireworks and compaction in the running window, reached as the
// user reaches them: the menu entries, the "fire" button and Ctrl+F.
#include <gtest/gtest.h>

#include <QLabel>

#include "fakes/model_builder.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"

namespace kelvane::qt {
namespace {

class Particles : public ProgramTest {
 protected:
  Particles() {
    Start();
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  std::string Panel5() { return window().panel(5)->text().toStdString(); }
};

TEST_F(Particles, TheShooterFiresFromItsMenuEntryButtonAndShortcut) {
  Do([&] {
    const int32_t trigger = testing::AddNode(app(), 1500, 1500);
    const int32_t shooter = testing::AddNode(app(), 2000, 1200);
    testing::AddLink(app(), shooter, trigger);
    app().model.Nodes[shooter].Locked = true;
    app().model.Nodes[shooter].Res1 = 0;
    app().sel.iSel = shooter;
  });
  window().commandButton("start")->trigger();
  ASSERT_TRUE(window().animationClock()->isActive());
  window().menuItem("mnuFire")->trigger();
  window().commandButton("fire")->trigger();
  QTest::keyClick(window().drawingArea(), Qt::Key_F, Qt::ControlModifier);
  window().commandButton("start")->trigger();
  // The redraw found the shooter's trigger; each ball flies from the shooter
  // away from it, up and to the right at ten times their distance.
  EXPECT_EQ(app().model.Nodes[2].Res1, 1);
  ASSERT_EQ(UBound(app().model.Nodes), 5);
  for (int32_t i = 3; i <= 5; ++i) {
    EXPECT_EQ(app().model.Nodes[i].Res1, -1);
    EXPECT_NEAR(app().model.Nodes[i].Vx, 5000, 1);
    EXPECT_NEAR(app().model.Nodes[i].Vy, -3000, 1);
  }
  EXPECT_EQ(app().run.LastShooter, 2);
}

TEST_F(Particles, TheFireworksClockBurstsWhileTheAnimationRuns) {
  Do([&] { app().ui.timerFireWorks.Enabled = true; });
  window().commandButton("start")->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(app().run.FireworksTick >= 1, 3000);
  window().commandButton("start")->trigger();
  EXPECT_GE(UBound(app().model.Nodes), 10);
  EXPECT_EQ(Panel5().rfind("Node ring created (", 0), 0u) << Panel5();
}

TEST_F(Particles, CompactFromTheGlobalMenu) {
  Do([&] {
    for (int i = 0; i < 4; ++i) testing::AddNode(app(), 500 + 300 * i, 900);
    testing::AddLink(app(), 1, 4);
    app().model.Nodes[2].Used = false;
    app().sel.iSel = 4;
  });
  window().menuItem("mnuCompact")->trigger();
  EXPECT_EQ(Panel5(), "Compact complete.   Nodes: 4 to 3      Links: 1 to 1");
  EXPECT_EQ(app().sel.iSel, 3);
  EXPECT_EQ(app().model.Links[1].N2, 3);
}

}  // namespace
}  // namespace kelvane::qt
