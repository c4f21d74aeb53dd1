#include "server/http_server.h"

#include <QElapsedTimer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "server/request_log.h"

namespace parvek {
namespace {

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
class LowDelayTcpServer : public QTcpServer {
 public:
  using QTcpServer::QTcpServer;

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    addPendingConnection(socket);
  }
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
  auto* server = new LowDelayTcpServer(&http_);
  if (!server->listen(address, port)) {
    delete server;
    return std::nullopt;
  }
  http_.bind(server);
  return server->serverPort();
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
