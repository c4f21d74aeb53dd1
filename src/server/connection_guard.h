#pragma once
// Limits on the connections Qt HttpServer serves, which it sets none of
// itself: how many in all and per client address, how long a connection may
// sit idle and a request take to come in and be answered, how many bytes a
// request may send, and the connection closed after an answer when the client
// asked so (Connection: close, HTTP/1.0), and a 400 to what is no HTTP
// request. It watches each socket beside the HTTP server, which reads and
// answers as before.
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "server/upload_validator.h"

namespace parvek {

struct ConnectionLimits {
  int connections = 4096;
  int connectionsPerAddress = 256;
  qint64 idleMs = 10000;
  // From a request's first byte to its answer.
  qint64 requestMs = 10000;
  // A request's head (8 KiB) and its largest body, an upload's.
  qint64 requestBytes = 8192 + kMaxUploadBytes;
};

class ConnectionGuard : public QObject {
 public:
  explicit ConnectionGuard(ConnectionLimits limits, QObject* parent = nullptr);

  // Whether `socket`, just accepted, may stay; when it may, the guard
  // watches it from then on.
  bool Admit(QTcpSocket* socket);

 private:
  struct Watched {
    QPointer<QTcpSocket> socket;
    QHostAddress address;
    QElapsedTimer lastActive;
    QElapsedTimer requestStarted;  // invalid between requests
    qint64 requestBytes = 0;
    bool closeAfterAnswer = false;
  };
  void Received(Watched& w);
  void RefuseGarbage(QTcpSocket& socket);
  void Answered(Watched& w);
  void Sweep();
  void Forget(QTcpSocket* socket);

  ConnectionLimits limits_;
  QHash<QTcpSocket*, Watched> watched_;
  QHash<QHostAddress, int> perAddress_;
  QTimer sweep_;
};

}  // namespace parvek
