/*
 * Keeps string settings in QSettings, converting between std::string and QString on the way. Both
 * constructors open the group and leave it open, so a key "X" is read and written as "Settings/X"
 * throughout the store's life.
 */
#include "qt/qt_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

namespace kelvane {

namespace {
const char* const kApplication = "Kelvane";
const char* const kGroup = "Settings";
}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kApplication, kApplication)) {
  settings_->beginGroup(kGroup);
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {
  settings_->beginGroup(kGroup);
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::Get(const std::string& key) {
  const QString k = QString::fromStdString(key);
  // A missing key gives nullopt, while a key stored with an empty text gives an empty string.
  if (!settings_->contains(k)) return std::nullopt;
  const QVariant v = settings_->value(k);
  // An INI file edited by hand may hold "0,5" unquoted, which QSettings
  // reads as a list; the text meant is the one written.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(',').toStdString();
  return v.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& key, const std::string& value) {
  settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
}

// Writes out pending changes and returns an empty string on success. On failure it returns the
// place of the store, for the caller to name.
std::string QtSettingsStore::Flush() {
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return {};
  return QDir::toNativeSeparators(settings_->fileName()).toStdString();
}

}  // namespace kelvane
