#include "server/http_server.h"

#include <QElapsedTimer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "server/request_log.h"

namespace parvek {
namespace {

// On stopping, how often the server looks whether every answer is out, and
// how long it waits at most.
constexpr int kStopCheckMs = 10;
constexpr qint64 kLongestStopMs = 5000;

QByteArray MethodName(QHttpServerRequest::Method m) {
  switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    default: return "UNKNOWN";
  }
}

// Answers go out at once: with Nagle's algorithm the tail of a page larger
// than a few segments waits for the client's delayed acknowledgement (40 ms).
// Each connection is admitted by the guard first.
class LowDelayTcpServer : public QTcpServer {
 public:
  LowDelayTcpServer(ConnectionGuard& guard, QObject* parent) : QTcpServer(parent), guard_(guard) {}

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor) || !guard_.Admit(socket)) {
      delete socket;
      return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    addPendingConnection(socket);
  }

 private:
  ConnectionGuard& guard_;
};

QString AddressText(const QHostAddress& address) {
  bool mapped = false;
  const quint32 v4 = address.toIPv4Address(&mapped);
  return mapped ? QHostAddress(v4).toString() : address.toString();
}

}  // namespace

LeaderboardHttpServer::LeaderboardHttpServer(LeaderboardService& service, bool trustForwardedFor, std::FILE* log)
    : service_(service), trustForwardedFor_(trustForwardedFor), log_(log) {
  // No rules: every request reaches Serve, which routes it itself.
  http_.setMissingHandler(
      [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) { Serve(request, std::move(responder)); });
}

std::optional<quint16> LeaderboardHttpServer::Listen(const QHostAddress& address, quint16 port) {
  auto* server = new LowDelayTcpServer(guard_, &http_);
  if (!server->listen(address, port)) {
    delete server;
    return std::nullopt;
  }
  http_.bind(server);
  listeners_.push_back(server);
  return server->serverPort();
}

bool LeaderboardHttpServer::AllAnswered() const {
  if (!service_.Idle()) return false;
  for (const QTcpServer* listener : listeners_) {
    for (const QTcpSocket* socket : listener->findChildren<QTcpSocket*>()) {
      // Bytes still to read are a request not yet answered; bytes still to
      // write, an answer not yet sent.
      if (socket->state() == QAbstractSocket::ConnectedState && (socket->bytesAvailable() > 0 || socket->bytesToWrite() > 0))
        return false;
    }
  }
  return true;
}

void LeaderboardHttpServer::Stop(std::function<void()> done) {
  for (QTcpServer* listener : listeners_) listener->close();
  auto* check = new QTimer(&http_);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(check, &QTimer::timeout, [this, check, waited, done = std::move(done)] {
    if (!AllAnswered() && waited.elapsed() < kLongestStopMs) return;
    check->stop();
    // Closed from this end after the last answer: the clients see the
    // connection end, not a reset.
    for (QTcpServer* listener : listeners_)
      for (QTcpSocket* socket : listener->findChildren<QTcpSocket*>()) socket->disconnectFromHost();
    done();
  });
  check->start(kStopCheckMs);
}

QString LeaderboardHttpServer::ClientOf(const QHttpServerRequest& request) const {
  if (trustForwardedFor_) {
    const QByteArray forwarded = request.value("X-Forwarded-For");
    const QString last = QString::fromLatin1(forwarded.split(',').last()).trimmed();
    if (!last.isEmpty()) return last;
  }
  return AddressText(request.remoteAddress());
}

void LeaderboardHttpServer::Serve(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
  QElapsedTimer timer;
  timer.start();
  const QUrl url = request.url();
  const Request r{MethodName(request.method()), url.path(), request.query(), request.body(), ClientOf(request)};
  // An upload is answered once it is stored with the others that came with it.
  auto waiting = std::make_shared<QHttpServerResponder>(std::move(responder));
  Route(service_, r, [this, waiting, timer, method = r.method, path = r.path, client = r.client](const Reply& reply) {
    QHttpServerResponse response(reply.contentType, reply.body,
                                 static_cast<QHttpServerResponse::StatusCode>(reply.status));
    for (const auto& [name, value] : reply.headers) response.addHeader(name, value);
    // Logged before the answer goes out, so that whoever has the answer finds
    // its line in the log.
    if (log_) {
      const QByteArray line = RequestLogLine(QDateTime::currentDateTimeUtc(), client, method, path, reply.status,
                                             static_cast<double>(timer.nsecsElapsed()) / 1e6, reply.reason);
      std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), log_);
    }
    response.write(std::move(*waiting));
  });
}

}  // namespace parvek
