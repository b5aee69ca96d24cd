// The phase strip and the sprite browser through the widgets: a marker
// dragged along the scale and taken out of the animators, a thumbnail
// pressed and clicked to give the selected node its sprite.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "app/clear_animation.h"
#include "app/new_items.h"
#include "editing/phase_strip_mouse.h"
#include "qt/picture_widget.h"
#include "qt/program_fixture.h"
#include "qt/sprite_strip_view.h"

namespace kelvane::qt {
namespace {

namespace fs = std::filesystem;

class EditingStrips : public ProgramTest {
 protected:
  // A point of a picture's twips as the widget's pixel.
  static QPoint At(float x, float y) { return QPoint(qRound(x / 15), qRound(y / 15)); }
};

TEST_F(EditingStrips, AMarkerIsDraggedAndDoubleClickedWithTheMouse) {
  Store("DisplayManager", "True");
  Start();
  MainWindow& w = window();
  ASSERT_TRUE(w.phaseStrip()->isVisible());
  Do([&] {
    ClearAnimation(app());
    app().model.Nodes.push_back(NewNode(app(), 1000, 1000));
    app().model.Nodes.push_back(NewNode(app(), 3000, 1000));
    LinkRecord link;
    link.Used = link.Animator = true;
    link.N1 = 1;
    link.N2 = 2;
    link.Angle = 90;
    app().model.Links.push_back(link);
    app().ui.Toolbar1.SetValue("snap", 1);
    app().DrawPhaseManager(0);
  });
  ConstLinkRef link = app().model.Links[1];
  const float W = app().ui.picPhase.Width;
  const QPoint marker = At(static_cast<float>(link.Res1), static_cast<float>(link.Res4));

  PictureWidget* strip = w.phaseStrip();
  QTest::mouseMove(strip, marker);
  EXPECT_EQ(w.panel(5)->text(), "Link: 1");
  QTest::mousePress(strip, Qt::LeftButton, {}, marker);
  EXPECT_TRUE(app().run.DraggingPhase);
  // To the scale's 180 degrees, a little off the step, and back a bit: snapped.
  const QPoint half = At(W * 0.5f + 100, 300);
  QTest::mouseMove(strip, half);
  EXPECT_FLOAT_EQ(link.Angle, 180);
  EXPECT_EQ(link.Res1, static_cast<int32_t>(W * 0.5f));  // the marker went along
  QTest::mouseRelease(strip, Qt::LeftButton, {}, half);
  EXPECT_FALSE(app().run.DraggingPhase);
  EXPECT_EQ(app().sel.iSelLink, 1);

  QTest::mouseDClick(strip, Qt::LeftButton, {}, At(static_cast<float>(link.Res1), static_cast<float>(link.Res4)));
  EXPECT_FALSE(link.Animator);
  EXPECT_FLOAT_EQ(link.Angle, 180);
  EXPECT_EQ(app().sel.iPhaseLink, -1);
}

TEST_F(EditingStrips, AThumbnailLooksPressedAndGivesItsSprite) {
  fs::create_directory(folder.path() / "sprites");
  for (const char* name : {"ball.png", "star.png"}) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / "sprites" / name).string())));
  }
  Store("DisplayBrowser", "True");
  Start();
  MainWindow& w = window();
  Do([&] {
    ClearAnimation(app());
    app().model.Nodes.push_back(NewNode(app(), 1000, 1000));
    app().sel.iSel = 1;
  });
  auto* thumb = qobject_cast<QFrame*>(w.spriteStrip()->thumbnail(2));
  ASSERT_TRUE(thumb);
  ASSERT_TRUE(thumb->isVisible());
  QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(thumb->frameStyle(), QFrame::Panel | QFrame::Raised);
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(thumb->frameStyle(), QFrame::NoFrame);
  EXPECT_EQ(app().model.Nodes[1].Sprite, "star.png");
  EXPECT_EQ(app().model.Nodes[1].SpriteIndex, 2);
  EXPECT_EQ(w.spriteList()->currentText(), "star.png");

  QTest::mouseClick(w.spriteStrip()->thumbnail(1), Qt::RightButton, {}, QPoint(5, 5));  // not a click
  EXPECT_EQ(app().model.Nodes[1].SpriteIndex, 2);

  // The list on the settings toolbar gives one too, picked from its drop-down.
  QComboBox* list = w.spriteList();
  ASSERT_TRUE(list->isEnabled());
  list->showPopup();
  QAbstractItemView* view = list->view();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(app().model.Nodes[1].Sprite, "ball.png");
  EXPECT_EQ(app().model.Nodes[1].SpriteIndex, 1);
}

}  // namespace
}  // namespace kelvane::qt
