#pragma once
// The whole program on the offscreen platform, with a temporary program
// folder and settings file, and dialogs that answer from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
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

  // A click where the windowing system puts it: on whatever widget lies
  // under the pointer (the project list's text field, say, rather than the
  // list box).
  void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint inWindow = widget->mapTo(&window(), at);
    QTest::mouseMove(window().windowHandle(), inWindow);
    QTest::mouseClick(window().windowHandle(), button, {}, inWindow);
    QCoreApplication::processEvents();
  }
  void ClickNameField() {
    QLineEdit* field = window().projectList()->lineEdit();
    ClickAt(field, field->rect().center());
  }
  // Keys as the keyboard gives them: to the widget with the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
  }
  void Type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClicks(focus, text);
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
