/*
 * Checks that settings texts survive in an INI file on disk. Each test works in its own temporary
 * folder, and where a value is written and read back, the writing store is destroyed at the end of
 * an inner block, so that the second store must get it from the file. Two tests also run
 * Settings() with "save" or "get" on a Kelvane, which takes the texts on to typed values and menu
 * ticks.
 */
#include "qt/qt_settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/kelvane.h"
#include "shell/settings.h"

namespace kelvane {
namespace {

TEST(QtSettingsStore, KeepsTextsInTheSettingsGroup) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("kelvane.ini");
  {
    QtSettingsStore store(ini);
    // A key that was never set gives no value at all, which differs from an empty text.
    EXPECT_FALSE(store.Get("Gravity"));
    store.Set("Gravity", "0,5");
    store.Set("StructureParm", "20:1000");
    // UTF-8 with a two-byte and a three-byte character; the bytes must come back unchanged.
    store.Set("Title", "caf\xC3\xA9 \xE2\x82\xAC");
  }
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("[Settings]")) << text.toStdString();
  file.close();

  QtSettingsStore store(ini);
  EXPECT_EQ(store.Get("Gravity"), "0,5");
  EXPECT_EQ(store.Get("StructureParm"), "20:1000");
  EXPECT_EQ(store.Get("Title"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_FALSE(store.Get("Missing"));
}

TEST(QtSettingsStore, ReadsAHandEditedListAsItsText) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("kelvane.ini");
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // QSettings reads an unquoted comma in an INI file as a list separator, here giving "0" and "5";
  // the store has to hand back the one text "0,5".
  file.write("[Settings]\nViscosity=0,5\nWalls=False\n");
  file.close();
  QtSettingsStore store(ini);
  EXPECT_EQ(store.Get("Viscosity"), "0,5");
  Kelvane app;
  app.platform.settings = &store;
  Settings(app, "get");
  EXPECT_EQ(app.world.Viscosity, 0.5f);
  EXPECT_FALSE(app.ui.menu.mnuWalls.Checked);
}

TEST(QtSettingsStore, SettingsSurviveARestart) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("kelvane.ini");
  {
    QtSettingsStore store(ini);
    Kelvane app;
    // Only the Kelvane that saves is given the comma; the one that reads keeps its default.
    app.DecimalSeparator = ',';
    app.platform.settings = &store;
    app.world.DefaultLinkForce = 0.35f;
    app.ui.menu.mnuDisplayBrowser.Checked = true;
    Settings(app, "save");
  }
  QtSettingsStore store(ini);
  Kelvane app;
  app.platform.settings = &store;
  Settings(app, "get");
  // An exact comparison: the stored text must turn back into the very same float.
  EXPECT_EQ(app.world.DefaultLinkForce, 0.35f);
  EXPECT_TRUE(app.ui.menu.mnuDisplayBrowser.Checked);
}

TEST(QtSettingsStore, FlushSaysWhereTheTextsCouldNotBeWritten) {
  QTemporaryDir dir;
  {
    QtSettingsStore store(dir.filePath("kelvane.ini"));
    store.Set("Walls", "False");
    // An empty result means that the texts were written; on failure Flush returns the file's path
    // with the platform's own separators.
    EXPECT_EQ(store.Flush(), "");
  }
  QFile blocker(dir.filePath("home"));  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QtSettingsStore store(dir.filePath("home/kelvane.ini"));
  store.Set("Walls", "False");
  EXPECT_EQ(store.Flush(), QDir::toNativeSeparators(dir.filePath("home/kelvane.ini")).toStdString());
}

}  // namespace
}  // namespace kelvane
