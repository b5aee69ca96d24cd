#pragma once
// The sprite browser on the screen: the frame Frame1 with one thumbnail per
// sprite, and the scroll bar HScroll1 below it.
#include <QFrame>
#include <QScrollBar>
#include <functional>
#include <vector>

#include "controls/sprite_strip.h"
#include "qt/screen_twips.h"

namespace kelvane::qt {

class QtSpritePictures;
class Thumbnail;

class SpriteStripView {
 public:
  SpriteStripView(FrameBox& frame, std::vector<ImageBox>& thumbnails, ScrollBar& scroll,
                  const QtSpritePictures& pictures, TwipsPerPixel twips, QWidget* parent);

  QWidget* frame() { return frame_; }
  QScrollBar* scrollBar() { return scroll_; }
  QWidget* thumbnail(int index);
  // Shows the state of the three controls; thumbnails made since the last
  // sync are created here.
  void Sync();

  // The thumbnail's index, and the button, shift state and position (twips).
  std::function<void(int index, int button, int shift, float x, float y)> onPress, onRelease;
  std::function<void(int index)> onClick;
  std::function<void(int value)> onScroll;  // the user moved the scroll bar

 private:
  FrameBox& frameState_;
  std::vector<ImageBox>& thumbState_;
  ScrollBar& scrollState_;
  const QtSpritePictures& pictures_;
  TwipsPerPixel twips_;
  QWidget* frame_;
  QScrollBar* scroll_;
  std::vector<Thumbnail*> thumbs_;
  bool syncing_ = false;
};

}  // namespace kelvane::qt
