#pragma once
// What the program asks of the desktop and the network: a download, opening
// a link in the user's browser or mail program, the clipboard, and starting
// another program. Each has a default that does nothing and reports failure,
// so that no test and no tool reaches outside by accident.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

class Downloader {
 public:
  virtual ~Downloader() = default;
  // Fetches `url` and blocks until it has come or failed. The body of a
  // successful answer, or nothing: no answer in time, an answer that is not
  // a success, a cut-off transfer, or a body longer than `maxBytes`.
  virtual std::optional<std::string> Download(const std::string& url, size_t maxBytes) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens a web page or a mail link with the desktop's program for it;
  // false when the desktop could not.
  virtual bool Open(const std::string& url) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Clears the clipboard and puts the text (UTF-8) on it as plain text.
  virtual void SetText(const std::string& text) = 0;
};

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Starts the program at the absolute path `program`, without arguments
  // and without waiting for it; false when it could not be started.
  virtual bool Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) = 0;
};

class NoShellServices : public Downloader, public UrlOpener, public Clipboard, public ProcessStarter {
 public:
  std::optional<std::string> Download(const std::string&, size_t) override { return std::nullopt; }
  bool Open(const std::string&) override { return false; }
  void SetText(const std::string&) override {}
  bool Start(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
  static NoShellServices& Instance() {
    static NoShellServices s;
    return s;
  }
};

}  // namespace kelvane
