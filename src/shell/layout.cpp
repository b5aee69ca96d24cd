/*
 * Stacks the panels upward from the window's bottom edge and gives the drawing area the height
 * that remains. Two menu check marks choose among four arrangements, and the heights of the strip,
 * frame and scroll bar are read but not changed. Drawing comes after the sizes are set.
 */
#include "shell/layout.h"

#include <algorithm>

#include "app/kelvane.h"
#include "numbers/rounding.h"

namespace kelvane {

namespace {

// A size the layout works out; a window smaller than its allowances
// (possible only without the size limits) gives an empty area, never a
// negative one.
float NotNegative(double h) { return sng(std::max(h, 0.0)); }

}  // namespace

void Form_Resize(Kelvane& app) {
  Controls& ui = app.ui;
  if (ui.frmMain.State == WindowState::Minimized) return;
  const double W = ui.frmMain.Width, H = ui.frmMain.Height;
  const float width = NotNegative(W - 120);
  const bool browser = ui.menu.mnuDisplayBrowser.Checked;
  const bool phase = ui.menu.mnuDisplayAngleManager.Checked;
  Picture& picS = ui.picS;
  Picture& picPhase = ui.picPhase;
  ScrollBar& scroll = ui.HScroll1;
  FrameBox& frame = ui.Frame1;

  picS.Width = width;
  if (browser) scroll.Width = width;
  if (phase) picPhase.Width = width;

  if (!browser && !phase) {
    picS.Height = NotNegative(H - 1900);
  } else if (browser && !phase) {
    scroll.Top = sng(H - 1410);
    frame.Top = sng(scroll.Top - 720.0);
    picS.Height = NotNegative(H - frame.Height - 2060);
  } else if (!browser && phase) {
    picPhase.Top = sng(H - picPhase.Height - 1200);
    picS.Height = NotNegative(H - picPhase.Height - 1940);
    app.DrawPhaseManager(0);
  } else {
    picPhase.Top = sng(H - picPhase.Height - 1200);
    // The scroll bar ends where the strip begins, and the frame is placed from the bar: with H
    // 9000, a strip of 1500 and a bar of 255, their tops are 6300, 6045 and 5325.
    scroll.Top = sng(H - picPhase.Height - scroll.Height - 1200);
    frame.Top = sng(scroll.Top - 720.0);
    picS.Height = NotNegative(H - picPhase.Height - frame.Height - scroll.Height - 1860);
    app.DrawPhaseManager(0);
  }

  app.DisplayScene(-1, -1);
  ui.StatusBar1.Panel(5) = "H: " + app.Text(picS.Height) + "     W: " + app.Text(picS.Width);
}

}  // namespace kelvane
