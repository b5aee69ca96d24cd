#pragma once
// A picture box on the screen: shows what the core drew into its picture's
// canvas and reports the mouse in twips of the picture. The canvas follows
// the picture's size whenever the picture is cleared, so that a redraw
// after a layout fills the new size.
#include <QWidget>
#include <functional>

#include "controls/picture.h"
#include "qt/qt_canvas.h"

namespace kelvane::qt {

// The canvas of one picture: at every clear it takes the picture's size.
class PictureCanvas : public QtCanvas {
 public:
  PictureCanvas(Picture& picture, TwipsPerPixel twips, const QtSpritePictures* sprites);
  void Clear(int32_t backColor) override;
  // Takes the picture's size, keeping what is drawn.
  void FollowPicture();

 private:
  Picture& picture_;
};

class PictureWidget : public QWidget {
 public:
  // Gives the picture this widget's canvas for as long as the widget lives.
  PictureWidget(Picture& picture, TwipsPerPixel twips, const QtSpritePictures* sprites, QWidget* parent);
  ~PictureWidget() override;

  PictureCanvas& canvas() { return canvas_; }
  // Places the widget by its picture's geometry (twips in the parent) and
  // visibility.
  void SyncGeometry();

  // Mouse events: the button (1 left, 2 right, 4 middle; for a move, the
  // buttons held), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the pointer
  // in twips. The second press of a double click goes to onDoubleClickPress
  // instead of onPress.
  using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
  MouseHandler onPress, onMove, onRelease, onDoubleClickPress;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  void Report(const MouseHandler& handler, QMouseEvent* e, int button);
  Picture& picture_;
  TwipsPerPixel twips_;
  PictureCanvas canvas_;
};

// The core's codes for Qt's buttons and modifiers.
int ButtonCode(Qt::MouseButton button);
int ButtonsCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);

}  // namespace kelvane::qt
