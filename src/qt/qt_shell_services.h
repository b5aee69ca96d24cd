#pragma once
// The desktop's services with Qt: links through QDesktopServices, the
// clipboard through QClipboard, programs through QProcess.
#include "platform/shell_services.h"

namespace kelvane::qt {

class QtUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

class QtClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
};

class QtProcessStarter : public ProcessStarter {
 public:
  bool Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) override;
};

}  // namespace kelvane::qt
