/*
 * Carries out three desktop requests through Qt, taking text as UTF-8 and paths as UTF-16.
 */
#include "qt/qt_shell_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace kelvane::qt {

namespace {

// Going through UTF-16 keeps characters that a narrow string in the system's code page could lose.
QString PathText(const std::filesystem::path& p) { return QString::fromStdU16String(p.u16string()); }

}  // namespace

bool QtUrlOpener::Open(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

void QtClipboard::SetText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(text));
}

bool QtProcessStarter::Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) {
  if (!program.is_absolute()) return false;  // never a name searched for on the path
  // Detached, the program lives on after this one; true means it was started, not that it
  // succeeded.
  return QProcess::startDetached(PathText(program), {}, PathText(workingFolder));
}

}  // namespace kelvane::qt
