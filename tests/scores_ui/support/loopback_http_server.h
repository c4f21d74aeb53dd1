// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small HTTP server on 127.0.0.1 for tests: it records each request and
// answers every one with the same status and body.
#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <vector>

namespace parvek {

class LoopbackHttpServer : public QObject {
 public:
  struct Request {
    QByteArray method;
    QByteArray target;
    QByteArray contentType;
    QByteArray body;
  };

  LoopbackHttpServer();

  // "http://127.0.0.1:PORT"
  QString url() const;

  int status = 200;
  QByteArray answer = "{}";
  // Runs when a request has arrived whole, before it is answered.
  std::function<void()> onRequest;
  std::vector<Request> requests;

 private:
  void Serve(QTcpSocket* socket);

  QTcpServer server_;
};

// A loopback port with nothing listening on it.
quint16 ClosedLoopbackPort();

}  // namespace parvek
