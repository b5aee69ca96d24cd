// The structure builders in the running window: menu entries, shortcuts and
// the command toolbar's "duplicate" button.
#include <gmock/gmock.h>

#include <QLabel>

#include "fakes/model_builder.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"

namespace kelvane::qt {
namespace {

TEST_F(ProgramTest, BuildersRunFromTheirMenuEntriesShortcutsAndButton) {
  Start();
  MainWindow& w = window();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Do([&] {
    const int32_t centre = testing::AddNode(app(), 7000, 1500);
    app().sel.iSel = centre;
  });
  dialogs.inputs.push_back("12:1000");
  w.menuItem("mnuCreateConnectedNodeRingWithSpokes")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(UsedNodes(app().model), 13);
  EXPECT_EQ(UsedLinks(app().model), 24);
  EXPECT_EQ(w.panel(5)->text(), "Connected node ring with spokes created (12 : 1000)");
  ASSERT_EQ(dialogs.inputAsked.size(), 1u);
  EXPECT_EQ(dialogs.inputAsked[0].prompt, "Enter parameters (nodes:radius):");

  // Ctrl+D duplicates the selected (last ring) node, the button the object.
  QTest::keyClick(w.drawingArea(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(UsedNodes(app().model), 14);
  EXPECT_EQ(w.panel(5)->text(), "Duplicate node created!");
  Do([&] { app().sel.iSel = 1; });
  w.commandButton("duplicate")->trigger();
  EXPECT_EQ(UsedNodes(app().model), 27);
  EXPECT_EQ(UsedLinks(app().model), 48);
  EXPECT_EQ(w.panel(5)->text(), "Duplicate object created!");

  // Ctrl+M splits the selected link.
  Do([&] { app().sel.iSelLink = 1; });
  QTest::keyClick(w.drawingArea(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(UsedNodes(app().model), 28);
  EXPECT_EQ(UsedLinks(app().model), 49);
  EXPECT_EQ(w.panel(5)->text(), "Node added to center of selected link!");

  w.menuItem("mnuCreateRoad")->trigger();
  EXPECT_EQ(UsedNodes(app().model), 39);
  EXPECT_EQ(w.panel(5)->text(), "Road Barrier Created");
}

}  // namespace
}  // namespace kelvane::qt
