#pragma once
// A web server on 127.0.0.1 for one test: it answers every request the same
// way, as told, or not at all.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>

namespace kelvane::qt {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
    });
  }

  // Answers with `status` and `body`. With `claimedLength` above the body's
  // length, the connection ends before the body is complete; with
  // kNoLength, the answer does not tell its length.
  static constexpr qint64 kNoLength = -2;
  void Answer(int status, const QByteArray& body, qint64 claimedLength = -1) {
    silent_ = false;
    status_ = status;
    body_ = body;
    claimed_ = claimedLength == -1 ? body.size() : claimedLength;
  }
  // Takes requests and never answers.
  void Silent() { silent_ = true; }

  std::string Url(const std::string& path = "/files/kelvanemessage.txt") const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  const QByteArray& lastRequestLine() const { return requestLine_; }

 private:
  void Serve(QTcpSocket& socket) {
    QByteArray& request = pending_[&socket];
    request += socket.readAll();
    if (!request.contains("\r\n\r\n")) return;
    requestLine_ = request.left(request.indexOf("\r\n"));
    if (silent_) return;
    const QByteArray length =
        claimed_ == kNoLength ? QByteArray() : "Content-Length: " + QByteArray::number(claimed_) + "\r\n";
    socket.write("HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Not Found") +
                 "\r\nContent-Type: text/plain\r\n" + length + "Connection: close\r\n\r\n" + body_);
    socket.disconnectFromHost();
  }

  QTcpServer server_;
  std::map<QTcpSocket*, QByteArray> pending_;
  QByteArray requestLine_;
  bool silent_ = false;
  int status_ = 200;
  QByteArray body_;
  qint64 claimed_ = 0;
};

}  // namespace kelvane::qt
