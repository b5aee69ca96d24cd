/*
 * Shows a picture of the core on the screen and reports the mouse over it. The widget lends the
 * picture its canvas, whose image holds what is drawn; the canvas's Changed callback schedules a
 * repaint, and paintEvent copies the image to the screen. SyncGeometry brings both widget and
 * image to the picture's size. Mouse events pass through Report to whichever callback the owner
 * has set.
 */
#include "qt/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/pixels.h"

namespace kelvane::qt {

PictureCanvas::PictureCanvas(Picture& picture, TwipsPerPixel twips, const QtSpritePictures* sprites)
    : QtCanvas(PxSize(picture.Width, picture.Height, twips), twips, sprites), picture_(picture) {}

void PictureCanvas::FollowPicture() {
  const QSize want = PxSize(picture_.Width, picture_.Height, Twips());
  if (Image().size() != want) Resize(want);
}

void PictureCanvas::Clear(int32_t backColor) {
  // The size is settled before clearing, so a drawing that begins with Clear has an image of the
  // right size even if SyncGeometry has not run yet.
  FollowPicture();
  QtCanvas::Clear(backColor);
}

PictureWidget::PictureWidget(Picture& picture, TwipsPerPixel twips, const QtSpritePictures* sprites, QWidget* parent)
    : QWidget(parent), picture_(picture), twips_(twips), canvas_(picture, twips, sprites) {
  picture_.canvas = &canvas_;
  canvas_.Changed = [this] { update(); };
  setMouseTracking(true);
  // Qt may skip erasing the background, because paintEvent covers the whole widget with the image
  // and the fills beside it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click takes the keyboard focus from the project list's text field,
  // so that the menu shortcuts Del and Shift+Del reach the menu again.
  setFocusPolicy(Qt::ClickFocus);
}

PictureWidget::~PictureWidget() {
  // A widget made since for the same picture keeps its canvas.
  if (picture_.canvas == &canvas_) picture_.canvas = &NullCanvas::Instance();
}

void PictureWidget::SyncGeometry() {
  const QRect r = PxRect(picture_.Left, picture_.Top, picture_.Width, picture_.Height, twips_);
  if (geometry() != r) setGeometry(r);
  canvas_.FollowPicture();
  // Plain isVisible() would be false while the window is hidden; isVisibleTo compares the widget's
  // own setting.
  if (isVisibleTo(parentWidget()) != picture_.Visible) setVisible(picture_.Visible);
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& image = canvas_.Image();
  p.drawImage(0, 0, image);
  // Beyond the image (while a resize is on its way) the background shows.
  const QColor back(picture_.BackColor & 0xFF, (picture_.BackColor >> 8) & 0xFF, (picture_.BackColor >> 16) & 0xFF);
  if (image.width() < width()) p.fillRect(image.width(), 0, width() - image.width(), height(), back);
  if (image.height() < height()) p.fillRect(0, image.height(), width(), height() - image.height(), back);
}

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int ButtonsCode(Qt::MouseButtons buttons) {
  // Several buttons may be held during a move, so their codes add up: left and right give 1 + 2 =
  // 3.
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void PictureWidget::Report(const MouseHandler& handler, QMouseEvent* e, int button) {
  if (!handler) return;
  const QPointF p = e->position();
  // Positions come in widget pixels: at 15 twips a pixel, the point (10, 4) is reported as (150,
  // 60).
  handler(button, ShiftCode(e->modifiers()), static_cast<float>(p.x() * twips_.x), static_cast<float>(p.y() * twips_.y));
}

void PictureWidget::mousePressEvent(QMouseEvent* e) { Report(onPress, e, ButtonCode(e->button())); }

void PictureWidget::mouseMoveEvent(QMouseEvent* e) { Report(onMove, e, ButtonsCode(e->buttons())); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) { Report(onRelease, e, ButtonCode(e->button())); }

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* e) { Report(onDoubleClickPress, e, ButtonCode(e->button())); }

}  // namespace kelvane::qt
