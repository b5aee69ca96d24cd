/*
 * Wires the program together: the constructor gives the application object pointers to services
 * that the same Program owns, then builds the main window on it. The window is declared last and
 * so is destroyed first, then the application, then the services it points to. Loading waits for
 * Start, which runs Form_Load through the window's Deliver.
 */
#include "qt/program.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "qt/main_window.h"
#include "shell/path_window.h"
#include "shell/startup.h"

namespace kelvane::qt {

namespace {

ScreenArea Area(const QRect& r, TwipsPerPixel t) {
  // At 15 twips per pixel a 1920 x 1080 screen at (1920, 0) gets left 28800, width 28800 and
  // height 16200.
  return ScreenArea{r.x() * t.x, r.y() * t.y, r.width() * t.x, r.height() * t.y};
}

// The screens, and the room on each that windows may take, in the twips
// of the primary one, as window positions are.
ScreenMetrics Screen(TwipsPerPixel t) {
  ScreenMetrics m;
  m.TwipsPerPixelX = t.x;
  m.TwipsPerPixelY = t.y;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    m.Width = primary->geometry().width() * t.x;
    m.Height = primary->geometry().height() * t.y;
    // The primary screen goes first in both lists and the loop skips it, so it is listed once and
    // equal indexes mean the same screen.
    m.Screens.push_back(Area(primary->geometry(), t));
    m.Available.push_back(Area(primary->availableGeometry(), t));
    for (const QScreen* screen : QGuiApplication::screens())
      if (screen != primary) {
        m.Screens.push_back(Area(screen->geometry(), t));
        m.Available.push_back(Area(screen->availableGeometry(), t));
      }
  }
  return m;
}

}  // namespace

Program::Program(const std::filesystem::path& programFolder, SettingsStore& settings, Dialogs* dialogs)
    : twips_(ScreenTwipsPerPixel()), sprites_(twips_) {
  app_.ProgramFolder = programFolder;
  app_.DecimalSeparator = QLocale().decimalPoint() == QChar(',') ? ',' : '.';
  app_.redraw = &WindowRedraw();
  app_.platform.settings = &settings;
  app_.platform.sprites = &sprites_;
  app_.platform.dialogs = dialogs ? dialogs : &dialogs_;
  app_.platform.screen = Screen(twips_);
  app_.platform.downloads = &downloader_;
  app_.platform.urls = &urls_;
  app_.platform.clipboard = &clipboard_;
  app_.platform.processes = &processes_;
  window_ = std::make_unique<MainWindow>(app_, sprites_, twips_);
  dialogs_.SetParent(window_.get());
  dialogs_.beforeShow = [this] { window_->Sync(); };
}

// Defined here because destroying the unique_ptr needs the complete MainWindow, which the header
// only declares.
Program::~Program() = default;

void Program::Start() {
  window_->Deliver([this] { Form_Load(app_); });
}

}  // namespace kelvane::qt
