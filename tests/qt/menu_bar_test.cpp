/*
 * Sends real key presses to the window and checks which side gets them: the menu, whose entries
 * change the controls and the clock, or the project name, which keeps the keys that edit text. The
 * tests call Activate instead of Start, since shortcuts reach the menu only while the window is
 * active.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "app/new_items.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"

namespace kelvane::qt {
namespace {

class MenuBarTest : public ProgramTest {
 protected:
  // Returns void because ASSERT_TRUE leaves a function without a value.
  void Activate() {
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
};

// A checkable QAction flips itself when triggered, so a second flip by the program would bring
// back the old state. Comparing with the state before the key catches that, whatever the default
// is.
TEST_F(MenuBarTest, AShortcutRunsItsEntryAndACheckEntryFlipsOnce) {
  Activate();
  MainWindow& w = window();
  QAction* phase = w.menuItem("mnuDisplayAngleManager");
  const bool was = app().ui.menu.mnuDisplayAngleManager.Checked;
  QTest::keyClick(w.drawingArea(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(app().ui.menu.mnuDisplayAngleManager.Checked, !was);
  EXPECT_EQ(phase->isChecked(), !was);
  EXPECT_EQ(w.phaseStrip()->isVisible(), !was);

  // Chosen from its open menu, a check entry flips once too.
  QAction* walls = w.menuItem("mnuWalls");
  const bool wallsWere = app().ui.menu.mnuWalls.Checked;
  QMenu* barriers = nullptr;
  for (QAction* top : w.menuBar()->actions())
    if (top->text() == "&Barriers") barriers = top->menu();
  ASSERT_NE(barriers, nullptr);
  barriers->popup(w.pos());
  // The popup must be on the screen before it can take the Return key.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(barriers));
  barriers->setActiveAction(walls);
  QTest::keyClick(barriers, Qt::Key_Return);
  EXPECT_EQ(app().ui.menu.mnuWalls.Checked, !wallsWere);
  EXPECT_EQ(walls->isChecked(), !wallsWere);

  // A command entry by its shortcut: Ctrl+Z sets the clock to zero.
  Do([&] { app().run.AnimationTime = 2.5f; });
  QTest::keyClick(w.drawingArea(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(app().run.AnimationTime, 0);
  EXPECT_EQ(w.panel(4)->text(), "Time:  0.000");
}

TEST_F(MenuBarTest, TheProjectNameKeepsTheKeysThatEditText) {
  Activate();
  MainWindow& w = window();
  // A clock that is not at zero and a node in use, so that a key slipping through to the menu
  // would leave a trace.
  Do([&] {
    app().run.AnimationTime = 2.5f;
    app().model.Nodes.push_back(NewNode(app(), 1000, 1000));
  });
  QLineEdit* edit = w.projectList()->lineEdit();
  ClickNameField();
  Press(Qt::Key_End);
  // Selects the whole name from its end, so the typing replaces it.
  Press(Qt::Key_Home, Qt::ShiftModifier);
  Type("bridge");
  Press(Qt::Key_A, Qt::ControlModifier);  // selects the text, assigns no sprites
  EXPECT_EQ(edit->selectedText(), "bridge");
  Press(Qt::Key_Delete, Qt::ShiftModifier);  // cuts, removes no links
  EXPECT_EQ(edit->text(), "");
  Press(Qt::Key_Z, Qt::ControlModifier);  // undoes, leaves the clock
  EXPECT_EQ(edit->text(), "bridge");
  EXPECT_EQ(app().run.AnimationTime, 2.5f);
  EXPECT_TRUE(app().model.Nodes[1].Used);
}

}  // namespace
}  // namespace kelvane::qt
