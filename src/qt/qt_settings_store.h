#pragma once
// The settings store kept by QSettings: the registry on Windows, an INI
// file elsewhere; application "Kelvane", group "Settings".
#include <QString>
#include <memory>

#include "platform/settings_store.h"

class QSettings;

namespace kelvane {

class QtSettingsStore : public SettingsStore {
 public:
  // The user's own store.
  QtSettingsStore();
  // A store in the given INI file (tests use a temporary one).
  explicit QtSettingsStore(const QString& iniFile);
  ~QtSettingsStore() override;

  std::optional<std::string> Get(const std::string& key) override;
  void Set(const std::string& key, const std::string& value) override;
  std::string Flush() override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace kelvane
