/*
 * Joins the widgets of the main window to the state of the core. A signal that needs a core
 * procedure goes through Deliver, which runs one procedure at a time and then calls Sync to copy
 * the resulting state into the widgets. Window geometry travels both ways: TakeGeometry carries it
 * into the core and SyncWindow carries it out, with shownGeometry_ holding what was last
 * exchanged. The flags busy_, syncing_ and closed_ keep the two directions from running into each
 * other, and a geometry change that comes at a bad moment waits in geometryPending_.
 */
#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>

#include "app/clock.h"
#include "app/fireworks_clock.h"
#include "app/kelvane.h"
#include "commands/command_toolbar.h"
#include "commands/menu_commands.h"
#include "commands/settings_toolbar.h"
#include "editing/drawing_area_mouse.h"
#include "editing/phase_strip_mouse.h"
#include "editing/sprite_browser.h"
#include "qt/artwork.h"
#include "qt/menu_view.h"
#include "qt/picture_widget.h"
#include "qt/pixels.h"
#include "qt/small_window_views.h"
#include "qt/sprite_strip_view.h"
#include "qt/toolbar_lists.h"
#include "qt/toolbar_view.h"
#include "shell/about_window.h"
#include "shell/path_window.h"
#include "shell/product.h"
#include "shell/project_list.h"
#include "shell/startup.h"

namespace kelvane::qt {

namespace {

constexpr float kToolbarHeight = 330;   // each of the two toolbars, twips
constexpr float kStatusBarHeight = 375;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The core packs a colour with red in the lowest byte, then green, then blue: 0x0000FF is pure red
// and 0xFF0000 pure blue.
QColor ColourOf(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QStringList ItemsOf(const ListBox& list) {
  QStringList items;
  for (const std::string& s : list.Items) items << Q(s);
  return items;
}

QStringList ItemsOf(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// Shows a list box's items, chosen entry, text, colour and enabled state.
void SyncList(QComboBox& box, const ListBox& list) {
  // Filling the box changes its index and text, so its own change signals stay blocked until this
  // function returns.
  const QSignalBlocker block(box);
  const QStringList items = ItemsOf(list);
  bool newText = false;
  // The box is refilled only when the items differ, because clear() also drops the selection and
  // the edit text, which the steps below then put back.
  if (ItemsOf(box) != items) {
    box.clear();
    box.addItems(items);
    newText = true;
  }
  // An index past the end counts as no selection: with three items, a ListIndex of 3 becomes -1.
  const int index = list.ListIndex < list.ListCount() ? list.ListIndex : -1;
  if (box.currentIndex() != index) {
    box.setCurrentIndex(index);
    newText = true;
  }
  // The text comes after the index, since choosing an entry in an editable box overwrites its edit
  // text with that entry.
  if (box.isEditable() && box.lineEdit()->text() != Q(list.Text)) {
    box.setEditText(Q(list.Text));
    newText = true;
  }
  if (newText && box.isEditable()) box.lineEdit()->setCursorPosition(0);  // a long name shows its start
  QPalette pal = box.palette();
  if (pal.color(QPalette::Base) != ColourOf(list.BackColor)) {
    pal.setColor(QPalette::Base, ColourOf(list.BackColor));
    box.setPalette(pal);
  }
  if (box.isEnabled() != list.Enabled) box.setEnabled(list.Enabled);
}

// A timer runs while it is enabled with an interval above 0.
void SyncTimer(QTimer& timer, const Timer& state) {
  // An interval of 0 has to count as stopped, because a QTimer set to 0 fires whenever the event
  // loop is idle. The timer is touched only on a change: setting the interval or starting it again
  // would begin its period anew, and frequent calls of Sync could then put off the next tick again
  // and again.
  const bool run = state.Enabled && state.Interval > 0;
  if (run && timer.interval() != state.Interval) timer.setInterval(state.Interval);
  if (run != timer.isActive()) {
    if (run)
      timer.start();
    else
      timer.stop();
  }
}

}  // namespace

// Keeps references to the core and the sprites, so both must outlive the window. The widgets are
// made before WireEvents hangs callbacks on them, and the last step makes the node-path window, so
// that it exists before the first event. The window itself stays hidden until Sync finds frmMain
// visible.
MainWindow::MainWindow(Kelvane& app, const QtSpritePictures& sprites, TwipsPerPixel twips)
    : app_(app), sprites_(sprites), twips_(twips), client_(new QWidget(this)) {
  Controls& ui = app.ui;
  setWindowTitle(kAppTitle);
  setWindowIcon(ProgramIcon());
  setCentralWidget(client_);
  menu_ = std::make_unique<MenuView>(ui.menu, menuBar());

  lstSaved_ = new ProjectNameList(client_);
  lstSaved_->setFixedSize(PxSize(1335, 315, twips));
  lstSprites_ = new ToolbarList(client_);
  lstSprites_->setFixedSize(PxSize(1575, 315, twips));
  BuildToolbars();

  picS_ = new PictureWidget(ui.picS, twips, &sprites, client_);
  picPhase_ = new PictureWidget(ui.picPhase, twips, &sprites, client_);
  strip_ = std::make_unique<SpriteStripView>(ui.Frame1, ui.imgSprite, ui.HScroll1, sprites, twips, client_);
  BuildStatusBar();
  WireEvents();
  SyncSmallWindows();
}

// The small windows are children of this one and would otherwise be deleted by the base class,
// after the members that their callbacks use are gone. A QPointer whose window has already been
// deleted is null, and deleting null does nothing.
MainWindow::~MainWindow() {
  closed_ = true;  // widgets going away raise signals; none may reach the core
  delete about_;
  delete path_;
}

// Each toolbar is handed the list that goes with it, so the constructor has to make both lists
// first.
void MainWindow::BuildToolbars() {
  toolbar1_ = std::make_unique<ToolbarView>(app_.ui.Toolbar1, lstSaved_, client_);
  toolbar2_ = std::make_unique<ToolbarView>(app_.ui.Toolbar2, lstSprites_, client_);
  for (QToolBar* bar : {toolbar1_->widget(), toolbar2_->widget()}) {
    bar->setFixedHeight(Px(kToolbarHeight, twips_.y));
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setStyleSheet("QToolBar { spacing: 0px; padding: 0px; border: 0px; } QToolButton { padding: 1px; }");
  }
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setFixedHeight(Px(kStatusBarHeight, twips_.y));
  for (size_t i = 0; i < panels_.size(); ++i) {
    auto* label = new QLabel(bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Panels show sprite names, titles and the downloaded message as they stand, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setIndent(3);
    if (i < StatusBar::FixedWidths.size()) {
      label->setFixedWidth(Px(StatusBar::FixedWidths[i], twips_.x));
      bar->addWidget(label);
    } else {
      // Panels beyond the table of fixed widths share the spare room through the stretch factor 1,
      // but do not shrink below 1440 twips.
      label->setMinimumWidth(Px(1440, twips_.x));
      bar->addWidget(label, 1);
    }
    panels_[i] = label;
  }
}

// The local app is itself a reference, so the lambdas that capture it by reference refer to the
// core and stay valid after this method returns.
void MainWindow::WireEvents() {
  Kelvane& app = app_;
  menu_->onClick = [this, &app](const std::string& name) { Deliver([&app, name] { MenuItemClick(app, name); }); };
  toolbar1_->onClick = [this, &app](const std::string& key) { Deliver([&app, key] { ClickToolbar1Button(app, key); }); };
  toolbar2_->onClick = [this, &app](const std::string& key) { Deliver([&app, key] { ClickToolbar2Button(app, key); }); };
  toolbar2_->onMenu = [this, &app](const std::string& key, const std::string& text) {
    Deliver([&app, key, text] { Toolbar2_ButtonMenuClick(app, key, text); });
  };

  // Qt raises activated only for a choice made by the user, so SyncList can set the index without
  // sending the choice back to the core.
  QObject::connect(lstSaved_, &QComboBox::activated, this,
                   [this, &app](int i) { Deliver([&app, i] { app.ui.lstSaved.SetListIndex(i); }); });
  // Typing changes only the text; Enter is the one key the program acts on.
  QObject::connect(lstSaved_->lineEdit(), &QLineEdit::textEdited, this,
                   [&app](const QString& text) { app.ui.lstSaved.Text = text.toStdString(); });
  lstSaved_->onEnter = [this, &app] {
    Deliver([&app] {
      int ascii = 13;
      lstSaved_KeyPress(app, ascii);
    });
  };
  QObject::connect(lstSprites_, &QComboBox::activated, this,
                   [this, &app](int i) { Deliver([&app, i] { app.ui.lstSprites.SetListIndex(i); }); });

  using Handler = void (*)(Kelvane&, int, int, float, float);
  // Turns a core mouse procedure into a callback that runs it through Deliver. The procedure is
  // held as a plain function pointer, copied into the callback, so one adapter serves both picture
  // widgets.
  auto mouse = [this, &app](Handler h) {
    return [this, &app, h](int button, int shift, float x, float y) {
      Deliver([&app, h, button, shift, x, y] { h(app, button, shift, x, y); });
    };
  };
  picS_->onPress = mouse(picS_MouseDown);
  picS_->onMove = mouse(picS_MouseMove);
  picS_->onRelease = mouse(picS_MouseUp);
  picS_->onDoubleClickPress = mouse(picS_DoubleClickPress);
  picPhase_->onPress = mouse(picPhase_MouseDown);
  picPhase_->onMove = mouse(picPhase_MouseMove);
  picPhase_->onRelease = mouse(picPhase_MouseUp);
  picPhase_->onDoubleClickPress = mouse(picPhase_DoubleClickPress);

  strip_->onPress = [this, &app](int index, int button, int shift, float x, float y) {
    Deliver([&app, index, button, shift, x, y] { imgSprite_MouseDown(app, index, button, shift, x, y); });
  };
  strip_->onRelease = [this, &app](int index, int button, int shift, float x, float y) {
    Deliver([&app, index, button, shift, x, y] { imgSprite_MouseUp(app, index, button, shift, x, y); });
  };
  strip_->onClick = [this, &app](int index) { Deliver([&app, index] { imgSprite_Click(app, index); }); };
  strip_->onScroll = [this, &app](int value) {
    Deliver([&app, value] {
      // The value is stored first, because HScroll1_Change is given only the core and has no other
      // argument to learn the new position from.
      app.ui.HScroll1.Value = value;
      HScroll1_Change(app);
    });
  };

  // Qt's default coarse timers may be off by about 5 percent of their interval; the animation
  // clock asks for millisecond accuracy instead. The fireworks timer keeps the default.
  timer1_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer1_, &QTimer::timeout, this, [this, &app] { Deliver([&app] { Timer1_Timer(app); }); });
  QObject::connect(&fireworks_, &QTimer::timeout, this,
                   [this, &app] { Deliver([&app] { timerFireWorks_Timer(app); }); });
}

QToolBar* MainWindow::commandToolbar() { return toolbar1_->widget(); }
QToolBar* MainWindow::settingsToolbar() { return toolbar2_->widget(); }
QAction* MainWindow::commandButton(const std::string& key) { return toolbar1_->Action(key); }
QAction* MainWindow::settingsButton(const std::string& key) { return toolbar2_->Action(key); }
QAction* MainWindow::menuItem(const std::string& name) { return menu_->Action(name); }
AboutView* MainWindow::aboutWindow() { return about_; }
PathView* MainWindow::pathWindow() { return path_; }

void MainWindow::Deliver(const std::function<void()>& procedure) {
  if (closed_ || busy_) return;
  busy_ = true;
  procedure();
  // This flag falls before Sync runs, because Sync takes up a waiting geometry change only while
  // no procedure is busy.
  busy_ = false;
  Sync();
  // The request is cleared before close(), which leads through closeEvent into another Deliver.
  // With the flag still set, that inner call would try to close the window again.
  if (app_.ui.frmMain.UnloadRequested && !closed_) {
    app_.ui.frmMain.UnloadRequested = false;
    close();  // the normal shut-down, as when the user closes the window
  }
}

// ---- geometry: the core's outer twips and Qt's client pixels ----

int MainWindow::MenuBarHeight() const { return menuBar()->sizeHint().height(); }

// The core counts a menu bar of fixed height in its outer size, while Qt's menu bar has a height
// of its own and lies inside the window's size. One is taken off in twips and the other added in
// pixels, which leaves the area below the menu as high as the core expects. TakeGeometry does the
// reverse.
QSize MainWindow::ClientFor(float width, float height) const {
  const QSize below = PxSize(width - kFrameWidth, height - kFrameHeight - kMenuBarHeight, twips_);
  return QSize(below.width(), below.height() + MenuBarHeight());
}

// Resize and move events also come from Sync's own calls, or in the middle of a procedure. Only a
// flag is kept, not the values, so several such events merge into one TakeGeometry that reads the
// latest geometry.
void MainWindow::GeometryChanged() {
  if (busy_ || syncing_) {
    geometryPending_ = true;
    return;
  }
  Deliver([this] { TakeGeometry(); });
}

// What the user (or the windowing system) did to the window becomes the
// core's geometry; a new size or state raises the resize event there.
void MainWindow::TakeGeometry() {
  // Before the window is shown, Qt's initial geometry must not overwrite the one the core wants to
  // open with.
  if (!isVisible()) return;
  FormWindow& w = app_.ui.frmMain;
  const WindowState state = isMinimized()   ? WindowState::Minimized
                            : isMaximized() ? WindowState::Maximized
                                            : WindowState::Normal;
  // A minimised window leaves the core's position and size alone, so the core still holds the
  // place to return to.
  if (state != WindowState::Minimized) {
    w.Left = static_cast<float>(x() * twips_.x);
    w.Top = static_cast<float>(y() * twips_.y);
  }
  if (state != w.State) w.SetState(state);
  // The sizes are compared in pixels so that rounding does not pass for a resize. At 15 twips a
  // pixel, a client width of 1000 twips falls between 66 pixels (990) and 67 (1005); comparing
  // twips would report a change that nobody made.
  if (state != WindowState::Minimized && size() != ClientFor(w.Width, w.Height))
    w.TakeSize(static_cast<float>(width() * twips_.x + kFrameWidth),
              static_cast<float>((height() - MenuBarHeight()) * twips_.y + kFrameHeight + kMenuBarHeight));
  // Once recorded as shown, these values look unchanged to SyncWindow, which then does not answer
  // the user's move or resize with one of its own.
  shownGeometry_ = Geometry{w.Left, w.Top, w.Width, w.Height};
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The toolbars follow at once, even when the core has to wait, as they need only the client
  // width and their fixed height.
  PlaceToolbars();
  GeometryChanged();
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  GeometryChanged();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) GeometryChanged();
}

// The bars are placed by hand, one under the other. At 15 twips a pixel, 330 twips make 22 pixels,
// so the second bar starts at y = 22.
void MainWindow::PlaceToolbars() {
  const int h = Px(kToolbarHeight, twips_.y);
  toolbar1_->widget()->setGeometry(0, 0, client_->width(), h);
  toolbar2_->widget()->setGeometry(0, h, client_->width(), h);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (busy_) {  // a procedure waits in a dialog; it ends first
    e->ignore();
    return;
  }
  // The unload procedure has to run before closed_ is set, since Deliver drops everything
  // afterwards. The timers are stopped last because the Sync that follows the procedure may have
  // started them.
  Deliver([this] { Form_Unload(app_); });
  closed_ = true;
  timer1_.stop();
  fireworks_.stop();
  e->accept();
}

// ---- showing the state ----

void MainWindow::Sync() {
  // A widget changed below may raise an event that leads back here; the inner call returns at once
  // and the outer one carries on.
  if (syncing_) return;
  syncing_ = true;
  const Controls& ui = app_.ui;
  // The focus has to move before the steps below disable or hide its widget, or Qt would already
  // have passed it on.
  KeepFocusOnTheModel();
  SyncWindow();
  menu_->Sync();
  toolbar1_->Sync();
  toolbar2_->Sync();
  SyncLists();
  for (size_t i = 0; i < panels_.size(); ++i) {
    const QString text = Q(ui.StatusBar1.Panels[i]);
    if (panels_[i]->text() != text) panels_[i]->setText(text);
  }
  SyncTimer(timer1_, ui.Timer1);
  SyncTimer(fireworks_, ui.timerFireWorks);
  picS_->SyncGeometry();
  picPhase_->SyncGeometry();
  strip_->Sync();
  // The window first appears here, after its widgets have taken on the state. Once closed_ is set,
  // a core that still calls itself visible cannot bring it back.
  if (ui.frmMain.Visible && !isVisible() && !closed_) {
    show();
    picS_->setFocus();  // the shortcuts act on the model from the start
  }
  SyncSmallWindows();
  syncing_ = false;
  // Taken up only after syncing_ is cleared, because this Deliver ends in a full Sync of its own,
  // which the guard at the top would otherwise skip.
  if (geometryPending_ && !busy_) {
    geometryPending_ = false;
    Deliver([this] { TakeGeometry(); });
  }
}

// A control that is disabled or hidden while it has the focus hands it on
// to the next one in the tab order: the project name field, which selects
// its text for the next key to replace. The drawing area takes it first.
void MainWindow::KeepFocusOnTheModel() {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == picS_) return;
  const Controls& ui = app_.ui;
  // The others (tool buttons, the sprite strip) take no focus.
  const std::pair<const QWidget*, bool> controls[] = {
      {lstSaved_, ui.lstSaved.Enabled}, {lstSprites_, ui.lstSprites.Enabled}, {picPhase_, ui.picPhase.Visible}};
  // The focus of an editable list lies in the line edit inside it, so children of the widget count
  // as well.
  for (const auto& [widget, stays] : controls)
    if (!stays && (focus == widget || widget->isAncestorOf(focus))) picS_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SyncWindow() {
  const FormWindow& w = app_.ui.frmMain;
  // Limits go first, because Qt holds a resize to the minimum size in force: an old, larger
  // minimum would stop the window from taking a smaller size.
  SyncLimits();
  const Geometry g{w.Left, w.Top, w.Width, w.Height};
  // The comparison is with the geometry last exchanged, not with the window, so only a change made
  // by the core moves it. The record starts empty, so the first call finds a difference.
  if (g != shownGeometry_) {
    shownGeometry_ = g;
    if (w.State == WindowState::Normal && !isMaximized() && !isMinimized()) {
      move(Px(w.Left, twips_.x), Px(w.Top, twips_.y));
      resize(ClientFor(w.Width, w.Height));
    }
    // A maximised window keeps its size, and the windowing system may give
    // another than the one asked: the core then takes the real one, so
    // that its drawing area is the widget's.
    if (isVisible() && !isMinimized() && size() != ClientFor(w.Width, w.Height)) geometryPending_ = true;
  }
}

void MainWindow::SyncLimits() {
  const FormWindow& w = app_.ui.frmMain;
  // Acts only when limits appear, vanish or change. They are outer sizes in twips, so they go
  // through the same conversion as the window's own size.
  if (w.Limits.has_value() != limitsShown_ ||
      (w.Limits && shownLimits_ != std::pair(w.Limits->MinWidth, w.Limits->MinHeight))) {
    limitsShown_ = w.Limits.has_value();
    if (w.Limits) {
      shownLimits_ = std::pair(w.Limits->MinWidth, w.Limits->MinHeight);
      setMinimumSize(ClientFor(w.Limits->MinWidth, w.Limits->MinHeight));
    } else {
      shownLimits_.reset();
      setMinimumSize(0, 0);
    }
  }
}

void MainWindow::SyncLists() {
  SyncList(*lstSaved_, app_.ui.lstSaved);
  SyncList(*lstSprites_, app_.ui.lstSprites);
}

void MainWindow::SyncSmallWindows() {
  Kelvane& app = app_;
  AboutWindow& about = app.ui.frmAbout;
  if (about.Loaded && about.window.Visible && !about_) {
    about_ = new AboutView(about, twips_, this);
    about_->onClose = [this, &app] {
      // If the core has already unloaded the window, closing its view must not run the unload
      // procedure a second time.
      if (app.ui.frmAbout.Loaded) Deliver([&app] { frmAbout_Form_Unload(app); });
    };
    about_->Sync();
    about_->show();
  }
  if (about_ && !about.Loaded) {
    // This can run inside the view's own close handling, through onClose, Deliver and Sync. The
    // callback is therefore removed before hiding, and deletion waits for the event loop, so that
    // the view is not destroyed while its code is still running. Clearing the pointer at once lets
    // a new view be made meanwhile.
    about_->onClose = nullptr;
    about_->hide();
    about_->deleteLater();
    about_ = nullptr;
  }

  // The node-path window lives as long as this one, so that its surface
  // is there whenever the core plots; "destroyed" is the core's state.
  PathWindow& path = app.ui.frmPath;
  if (!path_) {
    path_ = new PathView(path, twips_, &sprites_, this);
    path_->onClick = [this, &app] { Deliver([&app] { frmPath_Form_Click(app); }); };
    path_->onClose = [this, &app] {
      if (app.ui.frmPath.Loaded) Deliver([&app] { frmPath_Form_Unload(app); });
    };
  }
  // The state is shown before the visibility changes, so the window opens with its present
  // content.
  path_->Sync();
  const bool show = path.Loaded && path.window.Visible;
  if (path_->isVisible() != show) path_->setVisible(show);
}

}  // namespace kelvane::qt
