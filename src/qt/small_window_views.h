#pragma once
// The About window and the node-path window on the screen, made and shown
// from their state in the core.
#include <QDialog>
#include <QLabel>
#include <functional>

#include "controls/small_windows.h"
#include "qt/screen_twips.h"

namespace kelvane::qt {

class PictureWidget;
class QtSpritePictures;

// The About window: the banner and the status line on white. Modal.
class AboutView : public QDialog {
 public:
  AboutView(AboutWindow& state, TwipsPerPixel twips, QWidget* parent);
  QLabel* status() { return status_; }
  // Places the window as its state says (outer geometry in twips).
  void Sync();
  std::function<void()> onClose;  // closed by the user

 protected:
  void done(int result) override;

 private:
  AboutWindow& state_;
  TwipsPerPixel twips_;
  QLabel* status_;
};

// The node-path window: its client area is the surface the path is
// plotted on.
class PathView : public QWidget {
 public:
  PathView(PathWindow& state, TwipsPerPixel twips, const QtSpritePictures* sprites, QWidget* parent);
  PictureWidget* surface() { return surface_; }
  // Places the window as its state says, when that changed.
  void Sync();
  std::function<void()> onClick;  // anywhere in the window
  std::function<void()> onClose;  // closed by the user

 protected:
  void closeEvent(QCloseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  PathWindow& state_;
  TwipsPerPixel twips_;
  PictureWidget* surface_;
  float shownLeft_ = -1, shownTop_ = -1, shownWidth_ = -1, shownHeight_ = -1;
};

}  // namespace kelvane::qt
