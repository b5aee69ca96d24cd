// The settings toolbar's value buttons as the user clicks them: the face
// asks for a custom value, the arrow opens the preset menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "qt/picture_widget.h"
#include "qt/program_fixture.h"
#include "qt/qt_dialogs.h"

namespace kelvane::qt {
namespace {

// Start() runs in the constructor, so each test body begins with a running program. A setting that
// must exist before start-up has to be stored in another fixture.
class SettingsToolbarView : public ProgramTest {
 protected:
  SettingsToolbarView() { Start(); }
  // settingsButton() gives the action, which carries the tooltip, mark and enabled state. A
  // simulated click needs the widget the toolbar made for that action. The cast gives null if that
  // widget is not a QToolButton.
  QToolButton* Button(const std::string& key) {
    return qobject_cast<QToolButton*>(window().settingsToolbar()->widgetForAction(window().settingsButton(key)));
  }
  // Four pixels from the left edge lies on the face, clear of the arrow at the right edge.
  void ClickFace(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }
  // Clicks the button's arrow and, in the menu that opens, the entry with
  // this text. Returns the entries the menu showed.
  QStringList ChoosePreset(QToolButton* b, const QString& text) {
    QStringList shown;
    // The click on the arrow does not return while the menu is open, so the choice is queued first
    // and runs inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Without an open menu the list stays empty, and the caller's check of its size fails.
      if (!menu || !menu->isVisible()) return;
      QAction* chosen = nullptr;
      for (QAction* a : menu->actions()) {
        shown << a->text();
        if (a->text() == text && !chosen) chosen = a;
      }
      // One of the two branches must close the menu, or the click below would never return.
      if (chosen)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
      else
        menu->close();
    });
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
    // Lets a timer that has not fired yet run now, while the locals it refers to still exist.
    QCoreApplication::processEvents();
    return shown;
  }
};

TEST_F(SettingsToolbarView, StartUpShowsThePairOfTheInitialVelocityMode) {
  ASSERT_TRUE(app().ui.menu.mnuUseDirectional.Checked);  // the first run's mark
  EXPECT_TRUE(window().settingsButton("direction")->isVisible());
  EXPECT_TRUE(window().settingsButton("velocity")->isVisible());
  EXPECT_FALSE(window().settingsButton("vxo")->isVisible());
  EXPECT_FALSE(window().settingsButton("vyo")->isVisible());
}

TEST_F(SettingsToolbarView, TheFaceAsksAndTheArrowOffersPresets) {
  QToolButton* gravity = Button("gravity");
  ASSERT_TRUE(gravity);
  dialogs.inputs = {"2.5"};
  ClickFace(gravity);
  ASSERT_EQ(dialogs.inputAsked.size(), 1u);
  EXPECT_EQ(dialogs.inputAsked[0].prompt, "Enter custom value for gravity:");
  EXPECT_EQ(app().world.Gravity, 2.5f);
  EXPECT_EQ(window().settingsButton("gravity")->toolTip(), "Gravity: 2.5");
  EXPECT_EQ(window().panel(5)->text(), "Gravity changed to 2.5");

  const QStringList shown = ChoosePreset(gravity, "0.5");
  EXPECT_EQ(shown.size(), 15);
  EXPECT_EQ(app().world.Gravity, 0.5f);
  EXPECT_EQ(window().settingsButton("gravity")->toolTip(), "Gravity: 0.5");
  // The press on the arrow must not leave the button sunk once the menu has closed.
  EXPECT_FALSE(gravity->isDown());
  // The next click reaches the face again.
  ClickFace(gravity);
  EXPECT_EQ(dialogs.inputAsked.size(), 2u);
}

TEST_F(SettingsToolbarView, NodeButtonsActOnTheNodeClickedInTheDrawingArea) {
  EXPECT_FALSE(window().settingsButton("mass")->isEnabled());
  QTest::mouseMove(window().drawingArea(), QPoint(60, 60));
  QTest::mouseClick(window().drawingArea(), Qt::LeftButton, {}, QPoint(60, 60));
  ASSERT_EQ(app().sel.iSel, 1);
  ASSERT_TRUE(window().settingsButton("mass")->isEnabled());
  EXPECT_EQ(window().settingsButton("mass")->toolTip(), "Mass: 1");

  const QStringList shown = ChoosePreset(Button("mass"), "25");
  ASSERT_EQ(shown.size(), 10);
  // The last entry has no text, and the count of 10 includes it.
  EXPECT_EQ(shown.back(), "");
  EXPECT_EQ(app().model.Nodes[1].Mass, 25);
  EXPECT_EQ(window().settingsButton("mass")->toolTip(), "Mass: 25");

  QTest::mouseClick(Button("locked"), Qt::LeftButton);
  EXPECT_TRUE(app().model.Nodes[1].Locked);
  EXPECT_TRUE(window().settingsButton("locked")->isChecked());
  EXPECT_EQ(window().panel(5)->text(), "Node 1 locked!");
}

TEST_F(SettingsToolbarView, PanelsAndMessagesShowOutsideTextAsItStands) {
  // With automatic format detection a label would take this text for markup and hide the tags.
  Do([this] { app().ui.StatusBar1.Panel(5) = "<b>zoo</b> & co"; });
  EXPECT_EQ(window().panel(5)->textFormat(), Qt::PlainText);

  // The real dialogs stand in for the fixture's recording ones, because the format of the actual
  // box is tested.
  QtDialogs real(&window());
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  // MsgBox blocks until its box closes, so the queued call reads the box and then accepts it. If
  // no box is found, format stays AutoText and the check fails.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    format = box->textFormat();
    box->accept();
  });
  real.MsgBox("<i>My title</i>\r\n\r\nNodes: 0", vbOKOnly, "Model Information");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(text, "<i>My title</i>\n\nNodes: 0");
}

}  // namespace
}  // namespace kelvane::qt
