// The project list and the focus under the user's own input: a real click
// on a widget, then keys to whatever widget has the focus, and the wheel
// over the list. Keys sent to the name field's inner text field would miss
// the path that real key presses take through the list box.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QWheelEvent>

#include "fakes/model_builder.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"
#include "shell/layout.h"
#include "shell/project_file.h"
#include "shell/project_list.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;

class RealInput : public ProgramTest {
 protected:
  void SetUp() override {
    fs::create_directory(Zoo());
    fs::create_directory(folder.path() / "sprites");
    QImage sprite(16, 16, QImage::Format_RGB32);
    sprite.fill(Qt::darkGreen);
    ASSERT_TRUE(sprite.save(QString::fromStdString((folder.path() / "sprites" / "ball.png").string())));
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  QComboBox* list() { return window().projectList(); }
  // The name field's old text replaced by typing.
  void TypeName(const QString& text) {
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
  }
  // One notch of the wheel over a list box (up for a positive delta).
  void Wheel(int delta, QComboBox* box = nullptr) {
    if (!box) box = list();
    const QPointF at = box->rect().center();
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QCoreApplication::processEvents();
  }
  // Saves projects of one, two and three nodes and lists them.
  void ThreeProjects() {
    Do([&] {
      for (const char* name : {"one", "two", "three"}) {
        testing::AddNode(app(), 300 * UsedNodes(app().model), 600);
        SaveFile(app(), name);
      }
      LoadListOfFileNames(app(), false);
    });
    ASSERT_EQ(list()->count(), 3);
  }
  // Opens the middle entry of the list, so that a step either way would
  // open another, and draws two nodes more, unsaved.
  void AnUnsavedModel() {
    Do([&] {
      app().ui.lstSaved.SetListIndex(1);
      testing::AddNode(app(), 2000, 300);
      testing::AddNode(app(), 2000, 600);
    });
    ASSERT_EQ(list()->currentIndex(), 1);
    shownName = list()->currentText();
    shownNodes = UsedNodes(app().model);
  }
  void ExpectNothingOpened() {
    EXPECT_EQ(UsedNodes(app().model), shownNodes);
    EXPECT_EQ(list()->currentIndex(), 1);
    EXPECT_EQ(list()->currentText(), shownName);
    EXPECT_EQ(app().ui.lstSaved.Text, shownName.toStdString());
  }
  QString shownName;
  int32_t shownNodes = 0;
};

TEST_F(RealInput, EnterInTheNameFieldSavesUnderTheTypedName) {
  struct Case {
    const char* typed;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* file;
  } cases[] = {
      {"bridge", Qt::Key_Return, Qt::NoModifier, "bridge.bot"},
      {" crane ", Qt::Key_Enter, Qt::KeypadModifier, "crane.bot"},  // keypad Enter; saved without the blanks
  };
  Do([&] { testing::AddNode(app(), 600, 600); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ClickNameField();
    ASSERT_EQ(QApplication::focusWidget(), list());
    TypeName(c.typed);
    Press(c.key, c.modifiers);
    EXPECT_TRUE(fs::exists(Zoo() / c.file));
    EXPECT_GE(list()->findText(QString(c.file).chopped(4)), 0);
    EXPECT_EQ(list()->currentText(), c.typed);  // as typed, blanks and all
    EXPECT_EQ(UsedNodes(app().model), 1);
  }
}

TEST_F(RealInput, KeysThatStepThroughAListOnlyEditTheName) {
  ThreeProjects();
  for (const int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
    SCOPED_TRACE(key);
    AnUnsavedModel();
    ClickNameField();
    ASSERT_EQ(QApplication::focusWidget(), list());
    Press(key);
    Press(key, Qt::ControlModifier);
    Press(key, Qt::ShiftModifier);
    Press(key, Qt::KeypadModifier);  // the number pad's keys with Num Lock off
    ExpectNothingOpened();
  }
}

TEST_F(RealInput, TheWheelOverTheListOpensNothing) {
  ThreeProjects();
  // Without the focus, and with it.
  for (bool focused : {false, true}) {
    SCOPED_TRACE(focused);
    AnUnsavedModel();
    if (focused)
      ClickNameField();
    else
      ClickAt(window().drawingArea(), QPoint(300, 150), Qt::RightButton);  // draws nothing
    ASSERT_EQ(QApplication::focusWidget(), focused ? static_cast<QWidget*>(list()) : window().drawingArea());
    Wheel(-120);
    Wheel(120);
    Wheel(120);
    ExpectNothingOpened();
  }
  // Choosing from the open list still opens the project.
  list()->showPopup();
  QAbstractItemView* view = list()->view();
  const int three = list()->findText("three");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(three, 0)).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(UsedNodes(app().model), 3);
  EXPECT_EQ(list()->currentText(), "three");
}

// Nor does it give the selected node another sprite.
TEST_F(RealInput, TheWheelOverTheSpriteListLeavesTheSprite) {
  Do([&] {
    app().sel.iSel = testing::AddNode(app(), 600, 600);
    app().DisplayScene(-1, -1);  // enables the list
  });
  QComboBox* sprites = window().spriteList();
  ASSERT_EQ(sprites->count(), 2);
  ASSERT_TRUE(sprites->isEnabled());
  Wheel(-120, sprites);
  EXPECT_EQ(app().model.Nodes[app().sel.iSel].SpriteIndex, 0);
  EXPECT_EQ(sprites->currentIndex(), 0);
}

// Del removes the selected node from wherever the focus is, and the sprite
// list, which goes with the selection, is disabled; Ctrl+P hides the phase
// strip. The focus must then land on the drawing area, not in the name
// field with its text selected for the next key to replace.
TEST_F(RealInput, AControlThatGoesAwayLeavesTheFocusToTheDrawingArea) {
  for (const bool spriteList : {true, false}) {
    SCOPED_TRACE(spriteList ? "sprite list" : "phase strip");
    ClickNameField();
    TypeName("bridge");
    Do([&] {
      app().ui.menu.mnuDisplayAngleManager.Checked = app().ui.picPhase.Visible = !spriteList;
      Form_Resize(app());
      app().sel.iSel = testing::AddNode(app(), 600, 600);
      app().DisplayScene(-1, -1);
    });
    ASSERT_TRUE(window().spriteList()->isEnabled());
    if (spriteList) {
      ClickAt(window().spriteList(), window().spriteList()->rect().center());  // opens its drop-down
      Press(Qt::Key_Escape);                                                  // and closes it
      ASSERT_EQ(QApplication::focusWidget(), window().spriteList());
      Press(Qt::Key_Delete);
      EXPECT_EQ(UsedNodes(app().model), 0);
      EXPECT_FALSE(window().spriteList()->isEnabled());
    } else {
      ClickAt(window().phaseStrip(), QPoint(2, 2));
      ASSERT_EQ(QApplication::focusWidget(), window().phaseStrip());
      Press(Qt::Key_P, Qt::ControlModifier);
      EXPECT_FALSE(window().phaseStrip()->isVisible());
    }
    EXPECT_EQ(QApplication::focusWidget(), window().drawingArea());
    EXPECT_EQ(list()->lineEdit()->selectedText(), "");
    Press(Qt::Key_Delete);
    EXPECT_EQ(list()->currentText(), "bridge");
  }
}

}  // namespace
}  // namespace kelvane::qt
