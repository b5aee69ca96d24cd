#pragma once
// The whole program: the application object with its platform services and
// the main window that shows it.
#include <filesystem>
#include <memory>

#include "app/kelvane.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_downloader.h"
#include "qt/qt_shell_services.h"
#include "qt/screen_twips.h"
#include "qt/sprite_pictures.h"

namespace kelvane::qt {

class MainWindow;

class Program {
 public:
  // `programFolder` holds the program's files; `settings` keeps the user's
  // preferences. `dialogs` replaces the Qt dialogs (tests answer them).
  Program(const std::filesystem::path& programFolder, SettingsStore& settings, Dialogs* dialogs = nullptr);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window's load event: the window then shows what it loaded.
  void Start();

  Kelvane& app() { return app_; }
  MainWindow& window() { return *window_; }

 private:
  TwipsPerPixel twips_;
  QtSpritePictures sprites_;
  QtDialogs dialogs_;
  QtDownloader downloader_;
  QtUrlOpener urls_;
  QtClipboard clipboard_;
  QtProcessStarter processes_;
  Kelvane app_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace kelvane::qt
