// A short session as a user plays it, through the widgets: drawing nodes
// and links with the mouse, running the animation, saving, clearing and
// reopening the project from the project list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>

#include "fakes/model_builder.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;

class Session : public ProgramTest {
 protected:
  void SetUp() override {
    fs::create_directory(Zoo());
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(window().drawingArea(), at);
    QTest::mouseClick(window().drawingArea(), button, {}, at);
  }
  // Into the name field, over its old text, as the user types.
  void TypeProjectName(const QString& name) {
    ClickNameField();
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(name);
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
    for (ConstNodeRef n : app().model.Nodes)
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
  Press(Qt::Key_Return);
  EXPECT_TRUE(fs::exists(Zoo() / "one.bot"));
  // Enter on the name of a listed project saves over it; it opens nothing.
  Click(QPoint(100, 40));
  TypeProjectName("one");
  Press(Qt::Key_Return);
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
  TypeProjectName("one");
  window().commandToolbar()->setFocus();  // the field loses the focus
  QCoreApplication::processEvents();
  EXPECT_EQ(UsedNodes(app().model), 2);
}

// Records the order of the mouse buttons' events that reach a widget.
class ButtonEvents : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) order << "press";
    if (e->type() == QEvent::MouseButtonRelease) order << "release";
    if (e->type() == QEvent::MouseButtonDblClick) order << "double-click";
    return false;
  }
  QStringList order;
};

// Through the window as the windowing system delivers it: two presses in
// quick succession, of which the widget sees press, release, double-click,
// release.
TEST_F(Session, ADoubleClickActsOnTheStateItsFirstPressLeft) {
  Click(QPoint(300, 150), Qt::RightButton);  // no node selected, no drawing
  int32_t c = 0, link = 0;
  Do([&] {
    // A link from A to B, and a node C at its midpoint (80, 40 pixels).
    const int32_t a = testing::AddNode(app(), 600, 600), b = testing::AddNode(app(), 1800, 600);
    link = testing::AddLink(app(), a, b, 1200);
    c = testing::AddNode(app(), 1200, 600);
  });
  PictureWidget* area = window().drawingArea();
  ButtonEvents events;
  area->installEventFilter(&events);
  const QPoint at = area->mapTo(&window(), QPoint(80, 40));
  QTest::mouseMove(window().windowHandle(), at);

  // C was not selected: the double-click selects it and switches the link
  // whose midpoint lies there to an animator. A second press handled as a
  // press would have taken C as already selected and deleted it.
  QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(events.order, QStringList({"press", "release", "double-click", "release"}));
  EXPECT_EQ(app().sel.iSel, c);
  EXPECT_TRUE(app().model.Nodes[c].Used);
  EXPECT_TRUE(app().model.Links[link].Animator);

  // Now the selected node where a link's midpoint also lies: both actions.
  QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(app().model.Nodes[c].Used);
  EXPECT_FALSE(app().model.Links[link].Animator);
  EXPECT_TRUE(app().model.Links[link].Used);
  EXPECT_EQ(app().sel.iSel, -1);
  EXPECT_EQ(window().panel(1)->text(), "Nodes: 2");
  EXPECT_EQ(window().panel(2)->text(), "Links: 1");
  EXPECT_EQ(window().panel(5)->text().toStdString(), "Link: " + std::to_string(link));  // no node under the release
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
