#pragma once
// The whole program on the offscreen platform, with a temporary program
// folder and settings file, and dialogs that answer from a script.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTest>
#include <memory>

#include "app/kelvane.h"
#include "fakes/fake_shell_services.h"
#include "fakes/scripted_dialogs.h"
#include "fakes/temp_folder.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/qt_settings_store.h"

namespace kelvane::qt {

class ProgramTest : public ::testing::Test {
 protected:
  ~ProgramTest() override {
    program.reset();
    store.reset();
  }
  QString IniFile() const { return QString::fromStdString((settingsFolder.path() / "kelvane.ini").string()); }
  std::filesystem::path Zoo() const { return folder.path() / "zoo"; }

  void Start() {
    store = std::make_unique<QtSettingsStore>(IniFile());
    program = std::make_unique<Program>(folder.path(), *store, &dialogs);
    // No test opens a real browser or mail program, or starts a program.
    program->app().platform.urls = &urls;
    program->app().platform.processes = &processes;
    program->Start();
    QCoreApplication::processEvents();
  }
  // Closes the main window as the user does, and ends the program.
  void Close() {
    window().close();
    QCoreApplication::processEvents();
    program.reset();
    store.reset();
  }
  // A stored setting, as the last run left it.
  QVariant Stored(const char* key) const {
    QSettings s(IniFile(), QSettings::IniFormat);
    return s.value(QString("Settings/") + key);
  }
  void Store(const char* key, const QString& value) {
    QSettings s(IniFile(), QSettings::IniFormat);
    s.setValue(QString("Settings/") + key, value);
  }

  Kelvane& app() { return program->app(); }
  MainWindow& window() { return program->window(); }
  // Runs the core's procedure as an event would.
  void Do(const std::function<void()>& procedure) { window().Deliver(procedure); }

  testing::TempFolder folder;          // the program folder
  testing::TempFolder settingsFolder;  // holds the settings file
  testing::ScriptedDialogs dialogs;
  testing::RecordingUrlOpener urls;
  testing::RecordingProcessStarter processes;
  std::unique_ptr<QtSettingsStore> store;
  std::unique_ptr<Program> program;
};

}  // namespace kelvane::qt
