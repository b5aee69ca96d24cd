// A short session as a user plays it, through the widgets: drawing nodes
// and links with the mouse, running the animation, saving, clearing and
// reopening the project from the project list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include "qt/picture_widget.h"
#include "qt/program_fixture.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;

class Session : public ProgramTest {
 protected:
  Session() {
    fs::create_directory(Zoo());
    Start();
  }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(window().drawingArea(), at);
    QTest::mouseClick(window().drawingArea(), button, {}, at);
  }
  void TypeProjectName(const QString& name) {
    QLineEdit* edit = window().projectList()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, name);
  }
  // Picks the entry from the list's drop-down, as the user does.
  void Choose(const QString& entry) {
    QComboBox* list = window().projectList();
    const int i = list->findText(entry);
    ASSERT_GE(i, 0);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(i, 0)).center());
    QCoreApplication::processEvents();
  }
  std::vector<std::pair<int32_t, int32_t>> Positions() {
    std::vector<std::pair<int32_t, int32_t>> p;
    for (const NodeRecord& n : app().model.Nodes)
      if (n.Used) p.emplace_back(n.X, n.Y);
    return p;
  }
};

TEST_F(Session, DrawRunSaveClearAndReopen) {
  // Three clicks in draw mode make three nodes, each linked to the one before.
  Click(QPoint(40, 40));
  Click(QPoint(100, 40));
  Click(QPoint(70, 100));
  Click(QPoint(300, 150), Qt::RightButton);  // ends the drawing of links
  ASSERT_EQ(UsedNodes(app().model), 3);
  ASSERT_EQ(UsedLinks(app().model), 2);
  EXPECT_EQ(app().model.Nodes[1].X, 600);
  EXPECT_EQ(app().model.Nodes[1].Y, 600);
  EXPECT_EQ(window().panel(1)->text(), "Nodes: 3");
  EXPECT_EQ(window().panel(2)->text(), "Links: 2");

  window().commandButton("start")->trigger();
  EXPECT_TRUE(window().animationClock()->isActive());
  EXPECT_EQ(window().commandButton("start")->toolTip(), "Stop");
  QTest::qWait(200);
  window().commandButton("start")->trigger();
  EXPECT_FALSE(window().animationClock()->isActive());
  const int32_t cycles = app().run.CycleCount;
  EXPECT_GE(cycles, 3);
  EXPECT_EQ(window().panel(3)->text().toStdString(), "Cycles: " + std::to_string(cycles));
  const auto moved = Positions();
  EXPECT_NE(moved[0].second, 600);  // gravity pulled it down

  TypeProjectName("triangle");
  window().commandButton("save")->trigger();
  EXPECT_TRUE(fs::exists(Zoo() / "triangle.bot"));

  window().commandButton("new")->trigger();
  EXPECT_EQ(UsedNodes(app().model), 0);
  EXPECT_EQ(window().panel(1)->text(), "Nodes: 0");

  Choose("triangle");
  EXPECT_EQ(Positions(), moved);
  EXPECT_EQ(UsedLinks(app().model), 2);
  EXPECT_EQ(window().panel(1)->text(), "Nodes: 3");
  EXPECT_EQ(window().projectList()->currentText(), "triangle");
}

TEST_F(Session, EnterInTheProjectListSavesUnderTheTypedName) {
  Click(QPoint(40, 40));
  TypeProjectName("one");
  QTest::keyClick(window().projectList()->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(fs::exists(Zoo() / "one.bot"));
  // Enter on the name of a listed project saves over it; it opens nothing.
  Click(QPoint(100, 40));
  TypeProjectName("one");
  QTest::keyClick(window().projectList()->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(UsedNodes(app().model), 2);
  EXPECT_EQ(window().projectList()->count(), 1);
  EXPECT_EQ(window().projectList()->currentText(), "one");
  EXPECT_NE(testing::ReadBytes(Zoo() / "one.bot").find("\r\n2 : True : "), std::string::npos);
}

TEST_F(Session, TypingTheNameOfAListedProjectOpensNothing) {
  Click(QPoint(40, 40));
  TypeProjectName("one");
  window().commandButton("save")->trigger();
  Click(QPoint(100, 40));
  QLineEdit* edit = window().projectList()->lineEdit();
  edit->setFocus();
  TypeProjectName("one");
  window().commandToolbar()->setFocus();  // the field loses the focus
  QCoreApplication::processEvents();
  EXPECT_EQ(UsedNodes(app().model), 2);
}

TEST_F(Session, ADoubleClickOnTheSelectedNodeDeletesIt) {
  Click(QPoint(40, 40));
  Click(QPoint(300, 150), Qt::RightButton);
  Click(QPoint(40, 40));  // selects it
  ASSERT_EQ(app().sel.iSel, 1);
  QTest::mouseDClick(window().drawingArea(), Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(UsedNodes(app().model), 0);
}

}  // namespace
}  // namespace kelvane::qt
