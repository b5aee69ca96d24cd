/*
 * Shows two small windows from state kept in twips and reports back what the user does with them.
 * Sync carries state to the screen: the About dialog has a fixed size and takes its caption and
 * position, while the path window takes position and size. The path window also works the other
 * way, as its move and resize events write the new geometry into the state. The owner hears of
 * clicks and closing through callbacks, which may be left empty.
 */
#include "qt/small_window_views.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "qt/artwork.h"
#include "qt/picture_widget.h"
#include "qt/pixels.h"
#include "qt/toolbar_icons.h"

namespace kelvane::qt {

namespace {

void WhiteBackground(QWidget* w) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// The client size of a window of this outer size.
QSize ClientSize(const FormWindow& w, TwipsPerPixel t) {
  // The state holds outer sizes while Qt sizes the client area, so the frame comes off first,
  // still in twips.
  return PxSize(w.Width - kFrameWidth, w.Height - kFrameHeight, t);
}

}  // namespace

AboutView::AboutView(AboutWindow& state, TwipsPerPixel twips, QWidget* parent)
    : QDialog(parent), state_(state), twips_(twips), status_(new QLabel(this)) {
  setWindowTitle("About Kelvane");
  setWindowIcon(ToolbarIcon("info"));
  setModal(true);
  WhiteBackground(this);
  auto* banner = new QLabel(this);
  banner->setPixmap(QPixmap::fromImage(AboutBanner()));
  banner->setGeometry(0, 0, 431, 110);
  const Label& l = state.lblStatus;
  status_->setGeometry(PxRect(l.Left, l.Top, l.Width, l.Height, twips));
  status_->setIndent(4);
  WhiteBackground(status_);
  setFixedSize(ClientSize(state.window, twips));
}

void AboutView::Sync() {
  status_->setText(QString::fromStdString(state_.lblStatus.Caption));
  move(Px(state_.window.Left, twips_.x), Px(state_.window.Top, twips_.y));
}

void AboutView::done(int result) {
  // Accepting, rejecting and closing a dialog all end here. The base call hides it first, so the
  // handler finds it already gone from the screen.
  QDialog::done(result);
  if (onClose) onClose();
}

PathView::PathView(PathWindow& state, TwipsPerPixel twips, const QtSpritePictures* sprites, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), twips_(twips) {
  setWindowTitle("Path of Selected Node");
  setWindowIcon(ToolbarIcon("sinewave"));
  WhiteBackground(this);
  surface_ = new PictureWidget(state.surface, twips, sprites, this);
  surface_->onPress = [this](int, int, float, float) {
    if (onClick) onClick();
  };
}

void PathView::Sync() {
  const FormWindow& w = state_.window;
  // Compares with the values last shown, not with the widget, so that rounding to whole pixels
  // never looks like a change.
  if (w.Left != shownLeft_ || w.Top != shownTop_ || w.Width != shownWidth_ || w.Height != shownHeight_) {
    // Stored before the calls below, as these can run moveEvent and resizeEvent at once. moveEvent
    // writes back just Left and Top, so Width and Height still hold the wanted size when resize
    // reads them.
    shownLeft_ = w.Left, shownTop_ = w.Top, shownWidth_ = w.Width, shownHeight_ = w.Height;
    move(Px(w.Left, twips_.x), Px(w.Top, twips_.y));
    resize(ClientSize(w, twips_));
  }
}

void PathView::closeEvent(QCloseEvent* e) {
  e->accept();
  // Qt hides the window after this handler returns, so onClose runs while it is still visible.
  if (onClose) onClose();
}

void PathView::resizeEvent(QResizeEvent*) {
  // The window's size as the user left it; the surface is the whole client
  // area, and its drawing stays where it is.
  state_.window.Width = shownWidth_ = static_cast<float>(width() * twips_.x + kFrameWidth);
  state_.window.Height = shownHeight_ = static_cast<float>(height() * twips_.y + kFrameHeight);
  state_.surface.Left = 0;
  state_.surface.Top = 0;
  state_.surface.Width = static_cast<float>(width() * twips_.x);
  state_.surface.Height = static_cast<float>(height() * twips_.y);
  surface_->SyncGeometry();
}

void PathView::moveEvent(QMoveEvent*) {
  // For a window, x() and y() include the frame, which matches the outer position in the state.
  // Setting the shown values too keeps the next Sync from moving the window again.
  state_.window.Left = shownLeft_ = static_cast<float>(x() * twips_.x);
  state_.window.Top = shownTop_ = static_cast<float>(y() * twips_.y);
}

void PathView::mousePressEvent(QMouseEvent*) {
  if (onClick) onClick();
}

}  // namespace kelvane::qt
