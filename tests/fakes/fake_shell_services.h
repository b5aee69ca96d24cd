#pragma once
// The desktop and the network, faked: a download answers from a script, and
// links, the clipboard and started programs are recorded, never reached.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fakes/temp_folder.h"
#include "platform/shell_services.h"

namespace kelvane::testing {

class ScriptedDownloader : public Downloader {
 public:
  struct Asked {
    std::string url;
    size_t maxBytes;
  };
  std::deque<std::optional<std::string>> answers;  // a failure once the script has run out
  std::vector<Asked> asked;

  std::optional<std::string> Download(const std::string& url, size_t maxBytes) override {
    asked.push_back({url, maxBytes});
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> r = answers.front();
    answers.pop_front();
    return r;
  }
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool works = true;
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return works;
  }
};

class MemoryClipboard : public Clipboard {
 public:
  std::optional<std::string> text;
  void SetText(const std::string& t) override { text = t; }
};

class RecordingProcessStarter : public ProcessStarter {
 public:
  struct Started {
    std::filesystem::path program, workingFolder;
    std::string bytes;  // what the program file held when it was started
  };
  bool works = true;
  std::function<void()> beforeStart;  // runs first, as another process could
  std::vector<Started> started;  // only those that started
  bool Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) override {
    if (beforeStart) beforeStart();
    if (works) started.push_back({program, workingFolder, ReadBytes(program)});
    return works;
  }
};

}  // namespace kelvane::testing
