/*
 * Turns Qt's asynchronous request into a blocking call by running a local event loop until the
 * reply finishes, grows too long or the deadline passes. The body is gathered as it arrives, and
 * each kind of failure gives nullopt, never a partial body.
 */
#include "qt/qt_downloader.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace kelvane::qt {

std::optional<std::string> QtDownloader::Download(const std::string& url, size_t maxBytes) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https")) return std::nullopt;
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

  const std::unique_ptr<QNetworkReply> reply(manager_.get(request));
  QByteArray body;
  bool refused = false;  // too long, or no answer in time
  QEventLoop loop;
  auto refuse = [&] {
    // Set before abort(), which itself makes the reply signal that it has finished.
    refused = true;
    if (!reply->isFinished()) reply->abort();
    loop.quit();
  };
  auto take = [&] {
    body += reply->readAll();
    // Counts what really came, since the length header may be absent: with a limit of 1000, 1000
    // bytes pass and 1001 are refused.
    if (static_cast<size_t>(body.size()) > maxBytes) refuse();
  };
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toULongLong() > maxBytes) refuse();
  });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, refuse);
  deadline.start(timeout_);
  // No event runs between this test and exec(), so the end cannot be missed.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();
  // Fetches what arrived after the last readyRead. This can still exceed the limit, so refused is
  // tested afterwards.
  if (!refused) take();

  if (refused || !reply->isFinished() || reply->error() != QNetworkReply::NoError) return std::nullopt;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status > 299) return std::nullopt;
  return body.toStdString();
}

}  // namespace kelvane::qt
