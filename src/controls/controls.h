#pragma once
// The state of the main window's controls, shown by the shell.
#include <vector>

#include "controls/list_box.h"
#include "controls/menu_bar.h"
#include "controls/picture.h"
#include "controls/small_windows.h"
#include "controls/sprite_strip.h"
#include "controls/status_bar.h"
#include "controls/timer.h"
#include "controls/toolbar.h"
#include "controls/window.h"

namespace kelvane {

struct Controls {
  FormWindow frmMain;  // the main window itself
  Toolbar Toolbar1;  // the command toolbar
  Toolbar Toolbar2;  // the settings toolbar
  MenuBar menu;
  StatusBar StatusBar1;
  ListBox lstSaved;    // the project list
  ListBox lstSprites;  // the sprite list
  Timer Timer1;        // the animation clock
  Timer timerFireWorks{false, 500};
  Picture picS;      // the drawing area
  Picture picPhase;  // the phase angle manager strip
  // The sprite browser: thumbnails in Frame1, scrolled by HScroll1.
  // imgSprite[0] is the hidden template; element i shows sprite picture i.
  FrameBox Frame1;
  std::vector<ImageBox> imgSprite;
  ScrollBar HScroll1;
  AboutWindow frmAbout;
  PathWindow frmPath;

  Controls();
};

}  // namespace kelvane
