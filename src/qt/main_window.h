#pragma once
// The main window "Kelvane" on the screen. Its widgets show the core's
// control state, and its Qt events become the core's event procedures:
// after every event handed to the core, Sync() shows the state it left.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "qt/screen_twips.h"
#include "qt/toolbar_lists.h"

class QLabel;
class QAction;
class QToolBar;

namespace kelvane {
struct Kelvane;
}

namespace kelvane::qt {

class AboutView;
class MenuView;
class PathView;
class PictureWidget;
class QtSpritePictures;
class SpriteStripView;
class ToolbarView;

class MainWindow : public QMainWindow {
 public:
  MainWindow(Kelvane& app, const QtSpritePictures& sprites, TwipsPerPixel twips);
  ~MainWindow() override;

  // Runs an event procedure of the core, then shows the state it left. An
  // event that arrives while a procedure waits in a dialog is dropped (a
  // tick of a timer, say); a change of the window's geometry is taken over
  // once the procedure has returned.
  void Deliver(const std::function<void()>& procedure);
  // Shows the core's control state in the widgets.
  void Sync();

  // The widgets, for tests.
  PictureWidget* drawingArea() { return picS_; }
  PictureWidget* phaseStrip() { return picPhase_; }
  QComboBox* projectList() { return lstSaved_; }
  QComboBox* spriteList() { return lstSprites_; }
  QToolBar* commandToolbar();
  QToolBar* settingsToolbar();
  QAction* commandButton(const std::string& key);
  QAction* settingsButton(const std::string& key);
  QAction* menuItem(const std::string& name);
  QLabel* panel(int n) { return panels_.at(n - 1); }
  QTimer* animationClock() { return &timer1_; }
  QTimer* fireworksClock() { return &fireworks_; }
  SpriteStripView* spriteStrip() { return strip_.get(); }
  AboutView* aboutWindow();
  PathView* pathWindow();
  // The client size in pixels that an outer size in twips gives.
  QSize ClientFor(float width, float height) const;

 protected:
  void closeEvent(QCloseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  struct Geometry {
    float left, top, width, height;
    bool operator==(const Geometry&) const = default;
  };
  void BuildToolbars();
  void BuildStatusBar();
  void WireEvents();
  void GeometryChanged();
  void TakeGeometry();
  void KeepFocusOnTheModel();
  void SyncWindow();
  void SyncLimits();
  void SyncLists();
  void SyncSmallWindows();
  void PlaceToolbars();
  int MenuBarHeight() const;

  Kelvane& app_;
  const QtSpritePictures& sprites_;
  TwipsPerPixel twips_;
  QWidget* client_;
  std::unique_ptr<MenuView> menu_;
  ProjectNameList* lstSaved_;
  QComboBox* lstSprites_;
  std::unique_ptr<ToolbarView> toolbar1_, toolbar2_;
  PictureWidget* picS_;
  PictureWidget* picPhase_;
  std::unique_ptr<SpriteStripView> strip_;
  std::array<QLabel*, 5> panels_{};
  QTimer timer1_, fireworks_;
  QPointer<AboutView> about_;
  QPointer<PathView> path_;

  bool busy_ = false;     // a procedure of the core is running
  bool syncing_ = false;
  bool closed_ = false;   // the unload event has run
  bool geometryPending_ = false;
  std::optional<Geometry> shownGeometry_;  // the core's geometry last shown or taken over
  std::optional<std::pair<float, float>> shownLimits_;
  bool limitsShown_ = false;
};

}  // namespace kelvane::qt
