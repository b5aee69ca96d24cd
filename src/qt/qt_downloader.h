#pragma once
// Downloads with Qt Network, blocking for the caller: the window goes on
// painting, but takes no input, until the answer has come or the time is up.
#include <QNetworkAccessManager>
#include <chrono>

#include "platform/shell_services.h"

namespace kelvane::qt {

class QtDownloader : public Downloader {
 public:
  // A dead or slow server holds the window for `timeout` at most.
  explicit QtDownloader(std::chrono::milliseconds timeout = std::chrono::seconds(5)) : timeout_(timeout) {}

  // http and https only; a success is an answer with a 2xx status.
  std::optional<std::string> Download(const std::string& url, size_t maxBytes) override;

 private:
  std::chrono::milliseconds timeout_;
  QNetworkAccessManager manager_;
};

}  // namespace kelvane::qt
