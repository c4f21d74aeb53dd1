// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http_server.h"

#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <vector>

#include "server/request_head.h"
#include "server/request_log.h"

namespace parvek {

// A connection the daemon reads: its socket, and when its request must be
// in whole.
struct LeaderboardHttpServer::Watched {
  int socket;
  QDeadlineTimer due;
};

// One request, from its request line to the end of its answer.
struct Exchange {
  QByteArray target;  // as the client sent it
  QByteArray method;
  QString path;
  QString client;
  Language language = Language::Traditional;
  QByteArray body;
  QElapsedTimer timer;
  bool headRead = false;
  bool handedOver = false;
  // Set on the server object's thread before the connection is resumed.
  std::optional<Reply> reply;
};

namespace {

// On stopping, how often the server looks whether every answer is out, and
// how long it waits at most for clients that are still sending.
constexpr int kStopCheckMs = 10;
constexpr qint64 kLongestStopMs = 5000;

// A connection's own memory: its head (kMostHeadBytes) and the bytes read at
// a time fit; a head that grows past it is refused as it arrives.
constexpr size_t kConnectionMemory = 16384;
// A connection that sends nothing for this long ends: an idle keep-alive
// connection, or a head or body that stopped coming; and a request must be
// in whole this long after the connection opened or its last answer went
// out, however slowly its bytes trickle in.
constexpr unsigned kIdleSeconds = 10;
constexpr unsigned kMostConnections = 4096;
constexpr unsigned kMostConnectionsPerAddress = 256;
// New connections waiting at the door for their first line (10 s at most):
// with the daemon's, within the unit's 8192 descriptors.
constexpr qsizetype kMostAtTheDoor = 1024;

// Connections go to the door, not to a QTcpSocket.
class DoorListener : public QTcpServer {
 public:
  DoorListener(LeaderboardHttpServer& server, QObject* parent) : QTcpServer(parent), server_(server) {}

 protected:
  void incomingConnection(qintptr socket) override { server_.Arrived(static_cast<int>(socket)); }

 private:
  LeaderboardHttpServer& server_;
};

LeaderboardHttpServer& Server(void* cls) { return *static_cast<LeaderboardHttpServer*>(cls); }

MHD_Result Access(void* cls, MHD_Connection* connection, const char*, const char* method, const char* version,
                  const char* data, size_t* size, void** context) {
  auto* exchange = static_cast<Exchange*>(*context);
  if (!exchange) return MHD_NO;
  return Server(cls).Received(connection, *exchange, method, version, data, size) == MHD_YES ? MHD_YES : MHD_NO;
}

void* BeganRequest(void* cls, const char* uri, MHD_Connection*) { return Server(cls).Began(uri); }

void NotifyConnection(void* cls, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
  if (code == MHD_CONNECTION_NOTIFY_STARTED)
    Server(cls).Connected(connection, context);
  else
    Server(cls).Disconnected(*context);
}

void Completed(void* cls, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
  Server(cls).Ended(connection, static_cast<Exchange*>(*context));
  *context = nullptr;
}

MHD_Result CountHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
  *static_cast<size_t*>(cls) += std::strlen(key) + (value ? std::strlen(value) : 0) + 4;  // ": " and CRLF
  return MHD_YES;
}

QString AddressText(const QHostAddress& address) {
  bool mapped = false;
  const quint32 v4 = address.toIPv4Address(&mapped);
  return mapped ? QHostAddress(v4).toString() : address.toString();
}

}  // namespace

LeaderboardHttpServer::LeaderboardHttpServer(LeaderboardService& service, bool trustForwardedFor, std::FILE* log)
    : service_(service), trustForwardedFor_(trustForwardedFor), log_(log) {}

LeaderboardHttpServer::~LeaderboardHttpServer() { Shut(); }

std::optional<quint16> LeaderboardHttpServer::Listen(const QHostAddress& address, quint16 port) {
  if (daemon_) return std::nullopt;
  // The daemon reads only the connections handed to it from the door.
  daemon_ = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME |
                                 MHD_USE_NO_LISTEN_SOCKET,
                             0, nullptr, nullptr, &Access, this,
                             MHD_OPTION_URI_LOG_CALLBACK, &BeganRequest, this,
                             MHD_OPTION_NOTIFY_COMPLETED, &Completed, this,
                             MHD_OPTION_NOTIFY_CONNECTION, &NotifyConnection, this,
                             MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
                             MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
                             MHD_OPTION_CONNECTION_LIMIT, kMostConnections,
                             MHD_OPTION_PER_IP_CONNECTION_LIMIT, kMostConnectionsPerAddress,
                             MHD_OPTION_END);
  if (!daemon_) return std::nullopt;
  listener_ = new DoorListener(*this, this);
  if (!listener_->listen(address, port)) {
    Shut();
    return std::nullopt;
  }
  QObject::connect(&sweep_, &QTimer::timeout, this, [this] {
    Sweep();
    EndLate();
  });
  sweep_.start(1000);
  return listener_->serverPort();
}

void LeaderboardHttpServer::Arrived(int socket) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
    ::close(socket);
    return;
  }
  const QHostAddress address(reinterpret_cast<const sockaddr*>(&peer));
  const auto full = [&] {
    return door_.size() >= kMostAtTheDoor ||
           doorPerAddress_.value(address) >= static_cast<int>(kMostConnectionsPerAddress);
  };
  if (full()) {
    // The client may have closed some of its connections a moment ago, in
    // news not yet read: they are looked at before this one is turned away.
    std::vector<int> sameAddress;
    for (auto at = door_.cbegin(); at != door_.cend(); ++at)
      if (at->address == address) sameAddress.push_back(at.key());
    for (int other : sameAddress) Look(other);
  }
  if (full()) {
    ::close(socket);
    return;
  }
  // Answers go out at once: with Nagle's algorithm the tail of a page larger
  // than a few segments waits for the client's delayed acknowledgement.
  const int on = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  auto* readable = new QSocketNotifier(socket, QSocketNotifier::Read, this);
  QObject::connect(readable, &QSocketNotifier::activated, this, [this, socket] { Look(socket); });
  ++doorPerAddress_[address];
  door_.insert(socket, {readable, address, {}});
  door_[socket].since.start();
}

void LeaderboardHttpServer::Look(int socket) {
  char start[kMostHeadBytes];
  const ssize_t got = ::recv(socket, start, sizeof start, MSG_PEEK | MSG_DONTWAIT);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got <= 0) {
    Leave(socket);
    ::close(socket);
    return;
  }
  const FirstLine line = ReadFirstLine(QByteArrayView(start, got));
  // A first line longer than a whole head goes on, to be refused as a head.
  if (line == FirstLine::NotYetThere && static_cast<size_t>(got) < sizeof start) return;
  if (line == FirstLine::NoRequest) return Refuse(socket);
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length);
  Leave(socket);
  // The daemon closes the connection when it cannot take it (its limits).
  MHD_add_connection(daemon_, socket, reinterpret_cast<const sockaddr*>(&peer), length);
}

void LeaderboardHttpServer::Refuse(int socket) {
  Leave(socket);
  // What was sent is read away first: a connection closed with bytes unread
  // ends in a reset, and the answer may be lost with it.
  char unread[4096];
  while (::recv(socket, unread, sizeof unread, MSG_DONTWAIT) > 0) {
  }
  const Reply r = NoRequestReply();
  const QByteArray answer = "HTTP/1.1 400 Bad Request\r\nContent-Type: " + r.contentType +
                            "\r\nContent-Length: " + QByteArray::number(r.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + r.body;
  ::send(socket, answer.constData(), static_cast<size_t>(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
  ::shutdown(socket, SHUT_WR);
  ::close(socket);
}

void LeaderboardHttpServer::Leave(int socket) {
  const auto at = door_.find(socket);
  if (at == door_.end()) return;
  delete at->readable;
  if (--doorPerAddress_[at->address] <= 0) doorPerAddress_.remove(at->address);
  door_.erase(at);
}

void LeaderboardHttpServer::Sweep() {
  std::vector<int> late;
  for (auto at = door_.cbegin(); at != door_.cend(); ++at)
    if (stopping_ || at->since.hasExpired(kIdleSeconds * 1000)) late.push_back(at.key());
  for (int socket : late) {
    Leave(socket);
    ::close(socket);
  }
}

void LeaderboardHttpServer::Connected(MHD_Connection* connection, void** context) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  auto* watched = new Watched{info->connect_fd, QDeadlineTimer(kIdleSeconds * 1000)};
  *context = watched;
  const std::lock_guard lock(watchedMutex_);
  watched_.insert(watched);
}

void LeaderboardHttpServer::Disconnected(void* context) {
  auto* watched = static_cast<Watched*>(context);
  {
    // Before the daemon closes the socket: EndLate never meets a socket
    // number already given to another connection.
    const std::lock_guard lock(watchedMutex_);
    watched_.remove(watched);
  }
  delete watched;
}

void LeaderboardHttpServer::Due(MHD_Connection* connection, bool fromNow) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  if (!info || !info->socket_context) return;
  auto* watched = static_cast<Watched*>(info->socket_context);
  const std::lock_guard lock(watchedMutex_);
  watched->due = fromNow ? QDeadlineTimer(kIdleSeconds * 1000) : QDeadlineTimer(QDeadlineTimer::Forever);
}

void LeaderboardHttpServer::EndLate() {
  const std::lock_guard lock(watchedMutex_);
  for (Watched* watched : std::as_const(watched_)) {
    if (!watched->due.hasExpired()) continue;
    // The daemon finds the connection ended on its next read, and closes it.
    ::shutdown(watched->socket, SHUT_RDWR);
    watched->due = QDeadlineTimer(QDeadlineTimer::Forever);
  }
}

void LeaderboardHttpServer::CloseDoor() {
  if (listener_) listener_->close();
  stopping_ = true;
  Sweep();
}

void LeaderboardHttpServer::Shut() {
  CloseDoor();
  if (!daemon_) return;
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

void LeaderboardHttpServer::Stop(std::function<void()> done) {
  CloseDoor();
  auto* check = new QTimer(this);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(check, &QTimer::timeout, [this, check, waited, done = std::move(done)] {
    // A request handed over is always answered: the daemon may not end while
    // its connection waits for the answer.
    const bool answered = service_.Idle() && waiting_ == 0;
    if (!answered || (open_ > 0 && waited.elapsed() < kLongestStopMs)) return;
    check->stop();
    check->deleteLater();
    Shut();
    done();
  });
  check->start(kStopCheckMs);
}

Exchange* LeaderboardHttpServer::Began(const char* target) {
  ++open_;
  auto* exchange = new Exchange;
  exchange->target = target;
  return exchange;
}

void LeaderboardHttpServer::Ended(MHD_Connection* connection, Exchange* exchange) {
  Due(connection, true);
  if (!exchange) return;
  delete exchange;
  --open_;
}

QString LeaderboardHttpServer::ClientOf(MHD_Connection* connection) const {
  if (trustForwardedFor_) {
    const QByteArray forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Forwarded-For");
    const QString last = QString::fromLatin1(forwarded.split(',').last()).trimmed();
    if (!last.isEmpty()) return last;
  }
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  return info && info->client_addr ? AddressText(QHostAddress(info->client_addr)) : QString();
}

void LeaderboardHttpServer::Log(const Exchange& exchange, const Reply& reply) const {
  if (!log_) return;
  const QByteArray line =
      RequestLogLine(QDateTime::currentDateTimeUtc(), exchange.client, exchange.method, exchange.path, reply.status,
                     static_cast<double>(exchange.timer.nsecsElapsed()) / 1e6, reply.reason);
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), log_);
}

int LeaderboardHttpServer::Send(MHD_Connection* connection, const Exchange& exchange, const Reply& reply,
                                bool refusal) {
  // Logged before the answer goes out, so that whoever has the answer finds
  // its line in the log.
  if (refusal) Log(exchange, reply);
  MHD_Response* response = MHD_create_response_from_buffer(static_cast<size_t>(reply.body.size()),
                                                           const_cast<char*>(reply.body.constData()),
                                                           MHD_RESPMEM_MUST_COPY);
  MHD_add_response_header(response, "Content-Type", reply.contentType.constData());
  for (const auto& [name, value] : reply.headers)
    MHD_add_response_header(response, name.constData(), value.constData());
  // What follows a refused head is not read: the connection ends.
  if (refusal) MHD_add_response_header(response, "Connection", "close");
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
  MHD_destroy_response(response);
  return queued;
}

int LeaderboardHttpServer::Received(MHD_Connection* connection, Exchange& exchange, const char* method,
                                    const char* version, const char* data, size_t* size) {
  if (!exchange.headRead) {
    exchange.headRead = true;
    exchange.timer.start();
    exchange.method = method;
    exchange.path = QUrl::fromEncoded(exchange.target).path();
    exchange.client = ClientOf(connection);
    const char* acceptLanguage = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Accept-Language");
    exchange.language = PreferredLanguage(acceptLanguage ? acceptLanguage : "");
    // The request line, the headers, and the empty line that ends them.
    size_t headBytes = std::strlen(method) + static_cast<size_t>(exchange.target.size()) + std::strlen(version) + 6;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &CountHeader, &headBytes);
    const std::optional<Reply> refused =
        RefusedHead(headBytes, MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length"),
                    exchange.language);
    if (refused) return Send(connection, exchange, *refused, true);
    return MHD_YES;
  }
  if (*size > 0) {
    // A body sent in chunks has no length up front: it ends here once it
    // grows past an upload's.
    if (!AccumulateBody(exchange.body, data, *size)) return MHD_NO;
    *size = 0;
    return MHD_YES;
  }
  if (exchange.reply) return Send(connection, exchange, *exchange.reply, false);
  if (!exchange.handedOver) {
    exchange.handedOver = true;
    Due(connection, false);
    ++waiting_;
    MHD_suspend_connection(connection);
    QMetaObject::invokeMethod(this, [this, connection, &exchange] { Serve(connection, exchange); });
  }
  return MHD_YES;
}

void LeaderboardHttpServer::Serve(MHD_Connection* connection, Exchange& exchange) {
  const QUrl url = QUrl::fromEncoded(exchange.target);
  const Request r{exchange.method, exchange.path, QUrlQuery(url), exchange.body, exchange.client, exchange.language};
  // An upload is answered once it is stored with the others that came with
  // it; the connection waits, suspended, until then.
  Route(service_, r, [this, connection, &exchange](Reply reply) {
    Log(exchange, reply);
    exchange.reply = std::move(reply);
    --waiting_;
    MHD_resume_connection(connection);
  });
}

}  // namespace parvek
