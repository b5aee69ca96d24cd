// Kelvane: the desktop program. Its folder is the program folder, which
// holds the projects ("zoo"), the sprites and the updater files.
#include <QApplication>
#include <filesystem>

#include "qt/program.h"
#include "qt/qt_settings_store.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdU16String());
  kelvane::QtSettingsStore settings;
  kelvane::qt::Program program(folder, settings);
  program.Start();
  return application.exec();
}
