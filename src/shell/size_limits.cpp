/*
 * Works out the main window's limits in whole pixels from a screen measured in twips, then stores
 * them on the window in twips again. InstallSizeLimits takes its pixel counts from
 * AnswerMinMaxInfo and multiplies them by the same whole factor that divided them.
 */
#include "shell/size_limits.h"

#include <algorithm>

#include "app/kelvane.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

constexpr int32_t kMinWidthTwips = 14400;
constexpr int32_t kMinHeightTwips = 5000;

// Twips per pixel as a whole number, at least 1 so that the divisions
// below stay defined on any screen.
int32_t WholeTwipsPerPixel(double t) { return std::max<int32_t>(ToLong(t), 1); }

}  // namespace

MinMaxInfo AnswerMinMaxInfo(const ScreenMetrics& screen, MinMaxInfo received) {
  const int32_t tx = WholeTwipsPerPixel(screen.TwipsPerPixelX);
  const int32_t ty = WholeTwipsPerPixel(screen.TwipsPerPixelY);
  const int32_t sx = ToLong(screen.Width) / tx;
  const int32_t sy = ToLong(screen.Height) / ty;
  MinMaxInfo r = received;
  r.maxSizeX = sx;
  r.maxSizeY = sy;
  r.maxPositionX = 0;
  r.maxPositionY = 0;
  r.maxTrackX = sx;
  r.maxTrackY = sy;
  // Integer division drops the remainder: at 15 twips per pixel the minimum is 960 by 333 pixels.
  r.minTrackX = kMinWidthTwips / tx;
  r.minTrackY = kMinHeightTwips / ty;
  return r;
}

void InstallSizeLimits(Kelvane& app) {
  const ScreenMetrics& screen = app.platform.screen;
  const MinMaxInfo info = AnswerMinMaxInfo(screen, MinMaxInfo{});
  const double tx = WholeTwipsPerPixel(screen.TwipsPerPixelX), ty = WholeTwipsPerPixel(screen.TwipsPerPixelY);
  // These limits are whole pixels expressed in twips, so 333 pixels become 333 * 15 = 4995.
  app.ui.frmMain.Limits = SizeLimits{sng(info.minTrackX * tx), sng(info.minTrackY * ty), sng(info.maxTrackX * tx),
                                     sng(info.maxTrackY * ty)};
}

void RemoveSizeLimits(Kelvane& app) { app.ui.frmMain.Limits.reset(); }

}  // namespace kelvane
