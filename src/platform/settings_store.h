#pragma once
// The per-user settings store: texts under keys, kept from one run to the
// next by the platform (the Qt shell keeps them with QSettings).
#include <map>
#include <optional>
#include <string>

namespace kelvane {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or nothing when the key is missing.
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  // Makes every text set so far outlast the run. An empty answer when that
  // is done; otherwise where the texts could not be written (a file, say),
  // and the store keeps what it held before.
  virtual std::string Flush() { return {}; }
};

// A store that lives as long as the object: for tests and tools.
class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::string> Get(const std::string& key) override {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& key, const std::string& value) override { values[key] = value; }

  std::map<std::string, std::string> values;
};

// The default of every Platform: holds nothing and keeps nothing, so no two
// programs or tests ever share settings by accident.
class NoSettingsStore : public SettingsStore {
 public:
  std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
  void Set(const std::string&, const std::string&) override {}
  static NoSettingsStore& Instance() {
    static NoSettingsStore store;
    return store;
  }
};

}  // namespace kelvane
