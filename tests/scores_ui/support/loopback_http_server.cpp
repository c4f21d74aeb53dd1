// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores_ui/support/loopback_http_server.h"

#include <QTcpSocket>
#include <stdexcept>

namespace parvek {
namespace {

// The name is compared trimmed and lower-cased, so callers must pass it in lower case. An absent
// header gives an empty array, which toLongLong reads as 0.
QByteArray HeaderValue(const QList<QByteArray>& lines, const QByteArray& name) {
  for (const QByteArray& line : lines) {
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
  }
  return {};
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  if (!server_.listen(QHostAddress::LocalHost)) throw std::runtime_error("cannot listen on loopback");
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    // Drains every pending connection, because one newConnection signal can stand for several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
      // The socket is freed once it disconnects, whether the client ended the connection or Serve
      // did.
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString LoopbackHttpServer::url() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

void LoopbackHttpServer::Serve(QTcpSocket* socket) {
  // A request can arrive in several readyRead calls. The socket's "received" property gathers the
  // bytes until the head and the body that Content-Length announces are both complete.
  const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
  socket->setProperty("received", received);
  const int headerEnd = received.indexOf("\r\n\r\n");
  if (headerEnd < 0) return;
  const QList<QByteArray> lines = received.left(headerEnd).split('\n');
  const qsizetype length = HeaderValue(lines, "content-length").toLongLong();
  const QByteArray body = received.mid(headerEnd + 4);
  // Without a Content-Length header the length is 0, so such a request is served as soon as its
  // head ends.
  if (body.size() < length) return;

  const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
  requests.push_back({requestLine.value(0), requestLine.value(1), HeaderValue(lines, "content-type"), body});
  // onRequest runs before the reply is written, so the client is still waiting while the test
  // reads its state.
  if (onRequest) onRequest();
  socket->write("HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nContent-Type: application/json\r\n" +
                "Content-Length: " + QByteArray::number(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
  socket->disconnectFromHost();
}

quint16 ClosedLoopbackPort() {
  QTcpServer probe;
  // listen() without a port lets the system choose a free one; closing the probe leaves that port
  // with nothing listening.
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace parvek
