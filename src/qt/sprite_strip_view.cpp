/*
 * Mirrors a frame, its row of thumbnails and a scroll bar from state held elsewhere, and passes
 * mouse and scroll input back through callbacks. Sync copies state to widgets and touches just
 * what differs, creating widgets for thumbnails that were added. Input does not change the state
 * here: the owner's callbacks do that, and a later Sync shows the result. The view keeps
 * references to the state and pictures, so these must outlive it.
 */
#include "qt/sprite_strip_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "qt/picture_widget.h"
#include "qt/pixels.h"
#include "qt/sprite_pictures.h"

namespace kelvane::qt {

// One image control: its picture stretched to its size, raised while pressed.
class Thumbnail : public QLabel {
 public:
  Thumbnail(int index, SpriteStripView& view, TwipsPerPixel twips, QWidget* parent)
      : QLabel(parent), index_(index), view_(view), twips_(twips) {
    setScaledContents(true);
    setLineWidth(1);
  }
  void SetBorder(bool border) {
    const int style = border ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame;
    // Setting a frame style makes the label update its layout, so an unchanged border is left
    // alone.
    if (frameStyle() != style) setFrameStyle(style);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { Report(view_.onPress, e); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Taken before the release handler runs, because that handler may move or resize this
    // thumbnail.
    const bool inside = rect().contains(e->position().toPoint());
    Report(view_.onRelease, e);
    // A click is a left release over the thumbnail, reported after the release itself. Qt sends
    // the release here even when the pointer was dragged off, hence the test.
    if (inside && e->button() == Qt::LeftButton && view_.onClick) view_.onClick(index_);
  }

 private:
  void Report(const std::function<void(int, int, int, float, float)>& handler, QMouseEvent* e) {
    if (!handler) return;
    // Positions are relative to the thumbnail and turned into twips: 10 pixels at 15 twips per
    // pixel give 150.
    handler(index_, ButtonCode(e->button()), ShiftCode(e->modifiers()), static_cast<float>(e->position().x() * twips_.x),
            static_cast<float>(e->position().y() * twips_.y));
  }
  int index_;
  SpriteStripView& view_;
  TwipsPerPixel twips_;
};

namespace {

// The template's 32 x 32 placeholder: a framed square with a cross.
QPixmap Placeholder() {
  QPixmap p(32, 32);
  p.fill(Qt::white);
  QPainter painter(&p);
  painter.setPen(Qt::gray);
  // The one-pixel outline adds a pixel each way, so 31 reaches the last row and column, numbered
  // 31.
  painter.drawRect(0, 0, 31, 31);
  painter.drawLine(0, 0, 31, 31);
  painter.drawLine(0, 31, 31, 0);
  return p;
}

}  // namespace

SpriteStripView::SpriteStripView(FrameBox& frame, std::vector<ImageBox>& thumbnails, ScrollBar& scroll,
                                 const QtSpritePictures& pictures, TwipsPerPixel twips, QWidget* parent)
    : frameState_(frame),
      thumbState_(thumbnails),
      scrollState_(scroll),
      pictures_(pictures),
      twips_(twips),
      frame_(new QWidget(parent)),
      scroll_(new QScrollBar(Qt::Horizontal, parent)) {
  scroll_->setPageStep(1);
  scroll_->setSingleStep(1);
  // Qt raises valueChanged for changes made by code too. Without the flag, Sync would report its
  // own setRange and setValue as scrolling by the user.
  QObject::connect(scroll_, &QScrollBar::valueChanged, scroll_, [this](int v) {
    if (!syncing_ && onScroll) onScroll(v);
  });
  Sync();
}

QWidget* SpriteStripView::thumbnail(int index) {
  // Indices start at 0 here, and one out of range gives nullptr.
  return index >= 0 && index < static_cast<int>(thumbs_.size()) ? thumbs_[index] : nullptr;
}

void SpriteStripView::Sync() {
  syncing_ = true;
  const QRect f = PxRect(frameState_.Left, frameState_.Top, frameState_.Width, frameState_.Height, twips_);
  if (frame_->geometry() != f) frame_->setGeometry(f);
  // isVisibleTo tells whether the frame would show once its parent does, so the comparison also
  // holds before the window is on the screen.
  if (frame_->isVisibleTo(frame_->parentWidget()) != frameState_.Visible) frame_->setVisible(frameState_.Visible);
  // Thumbnails are appended and never removed, so a widget's index stays that of its state. The
  // picture is read just once, at creation.
  while (thumbs_.size() < thumbState_.size()) {
    const int i = static_cast<int>(thumbs_.size());
    auto* t = new Thumbnail(i, *this, twips_, frame_);
    const QImage* image = pictures_.Image(thumbState_[i].Picture);
    t->setPixmap(image ? QPixmap::fromImage(*image) : Placeholder());
    thumbs_.push_back(t);
  }
  // Stops at the shorter list, as the state may hold fewer thumbnails than there are widgets.
  for (size_t i = 0; i < thumbs_.size() && i < thumbState_.size(); ++i) {
    const ImageBox& s = thumbState_[i];
    Thumbnail* t = thumbs_[i];
    const QRect r = PxRect(s.Left, s.Top, s.Width, s.Height, twips_);
    if (t->geometry() != r) t->setGeometry(r);
    t->SetBorder(s.Border);
    if (t->isVisibleTo(frame_) != s.Visible) t->setVisible(s.Visible);
  }
  const QRect r = PxRect(scrollState_.Left, scrollState_.Top, scrollState_.Width, scrollState_.Height, twips_);
  if (scroll_->geometry() != r) scroll_->setGeometry(r);
  // A strip without sprites has a maximum below its minimum; it then stands still.
  const int max = std::max(scrollState_.Max, scrollState_.Min);
  // The range goes before the value, since Qt clamps a value to the current range: with a range of
  // 0 to 3, setting 8 first would leave 3 even if the new maximum is 10.
  if (scroll_->minimum() != scrollState_.Min || scroll_->maximum() != max) scroll_->setRange(scrollState_.Min, max);
  if (scroll_->value() != scrollState_.Value) scroll_->setValue(scrollState_.Value);
  if (scroll_->isVisibleTo(scroll_->parentWidget()) != scrollState_.Visible) scroll_->setVisible(scrollState_.Visible);
  syncing_ = false;
}

}  // namespace kelvane::qt
