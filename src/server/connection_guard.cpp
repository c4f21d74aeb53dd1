#include "server/connection_guard.h"

#include "server/json_api.h"

#include <vector>

namespace parvek {
namespace {

// The request line and headers of a request that asks for the connection to
// end after its answer: HTTP/1.0 without keep-alive, or Connection: close.
bool AsksToClose(const QByteArray& head) {
  const QByteArray lower = head.toLower();
  const qsizetype lineEnd = lower.indexOf('\n');
  const QByteArray requestLine = lower.left(lineEnd);
  if (lower.contains("\nconnection: close") || lower.contains("\nconnection:close")) return true;
  return requestLine.contains("http/1.0") && !lower.contains("keep-alive");
}

// Whether the first line of `head`, once it is all there, reads as a request
// line: a method in capitals, a target, and HTTP/1.x.
bool LooksLikeARequest(const QByteArray& head) {
  const qsizetype lineEnd = head.indexOf('\n');
  if (lineEnd < 0) return true;  // not all there yet
  const QList<QByteArray> parts = head.left(lineEnd).trimmed().split(' ');
  if (parts.size() != 3 || parts[0].isEmpty() || !parts[2].startsWith("HTTP/1.")) return false;
  for (char c : parts[0])
    if (c < 'A' || c > 'Z') return false;
  return !parts[1].isEmpty();
}

}  // namespace

ConnectionGuard::ConnectionGuard(ConnectionLimits limits, QObject* parent) : QObject(parent), limits_(limits) {
  connect(&sweep_, &QTimer::timeout, this, &ConnectionGuard::Sweep);
  sweep_.start(1000);
}

bool ConnectionGuard::Admit(QTcpSocket* socket) {
  const QHostAddress address = socket->peerAddress();
  if (watched_.size() >= limits_.connections || perAddress_.value(address) >= limits_.connectionsPerAddress)
    return false;
  ++perAddress_[address];
  Watched& w = watched_[socket];
  w.socket = socket;
  w.address = address;
  w.lastActive.start();
  // Connected before the HTTP server's own handlers, so the guard sees the
  // bytes before they are read.
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    if (const auto it = watched_.find(socket); it != watched_.end()) Received(*it);
  });
  connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
    if (const auto it = watched_.find(socket); it != watched_.end()) Answered(*it);
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Forget(socket); });
  connect(socket, &QObject::destroyed, this, [this, socket] { Forget(socket); });
  return true;
}

void ConnectionGuard::Received(Watched& w) {
  if (!w.socket) return;
  w.lastActive.restart();
  if (!w.requestStarted.isValid()) {
    w.requestStarted.start();
    w.requestBytes = 0;
    const QByteArray head = w.socket->peek(limits_.requestBytes);
    if (!LooksLikeARequest(head)) return RefuseGarbage(*w.socket);
    w.closeAfterAnswer = AsksToClose(head);
  }
  w.requestBytes += w.socket->bytesAvailable();
  // Refused as the bytes arrive, before the HTTP server holds any more.
  if (w.requestBytes > limits_.requestBytes) w.socket->abort();
}

// The HTTP server would close the connection without a word: the client is
// told, and the bytes are taken away before the HTTP server reads them.
void ConnectionGuard::RefuseGarbage(QTcpSocket& socket) {
  const Reply r = ErrorReply(400, QStringLiteral("無法解讀這個請求。"));
  socket.readAll();
  socket.write("HTTP/1.1 400 Bad Request\r\nContent-Type: " + r.contentType +
               "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body);
  socket.disconnectFromHost();
}

void ConnectionGuard::Answered(Watched& w) {
  if (!w.socket || w.socket->bytesToWrite() > 0) return;
  w.lastActive.restart();
  w.requestStarted.invalidate();
  if (w.closeAfterAnswer) w.socket->disconnectFromHost();
}

void ConnectionGuard::Sweep() {
  // Ended after the look: an ended connection leaves the table at once.
  std::vector<QPointer<QTcpSocket>> ending;
  for (const Watched& w : std::as_const(watched_)) {
    const bool late = w.requestStarted.isValid() && w.requestStarted.hasExpired(limits_.requestMs);
    const bool idle = !w.requestStarted.isValid() && w.lastActive.hasExpired(limits_.idleMs);
    if (late || idle) ending.push_back(w.socket);
  }
  for (const QPointer<QTcpSocket>& socket : ending)
    if (socket) socket->abort();
}

void ConnectionGuard::Forget(QTcpSocket* socket) {
  const auto it = watched_.find(socket);
  if (it == watched_.end()) return;
  if (--perAddress_[it->address] <= 0) perAddress_.remove(it->address);
  watched_.erase(it);
}

}  // namespace parvek
