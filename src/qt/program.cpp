#include "qt/program.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "qt/main_window.h"
#include "shell/path_window.h"
#include "shell/startup.h"

namespace kelvane::qt {

namespace {

ScreenMetrics Screen(TwipsPerPixel t) {
  ScreenMetrics m;
  m.TwipsPerPixelX = t.x;
  m.TwipsPerPixelY = t.y;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    m.Width = screen->geometry().width() * t.x;
    m.Height = screen->geometry().height() * t.y;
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

Program::~Program() = default;

void Program::Start() {
  window_->Deliver([this] { Form_Load(app_); });
}

}  // namespace kelvane::qt
