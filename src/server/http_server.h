#pragma once
// The API on Qt HttpServer: every request goes through Route and is logged.
#include <QHostAddress>
#include <QHttpServer>
#include <QTcpServer>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "server/connection_guard.h"
#include "server/http_routes.h"

namespace parvek {

class LeaderboardHttpServer {
 public:
  // `log` receives one line per request; null logs nothing.
  LeaderboardHttpServer(LeaderboardService& service, bool trustForwardedFor, std::FILE* log);

  // The port listened on, or nothing when it cannot be taken.
  std::optional<quint16> Listen(const QHostAddress& address, quint16 port);

  // Takes no more connections, answers every request that has come in, and
  // calls `done` once the answers are out (or after a few seconds at most).
  void Stop(std::function<void()> done);

 private:
  bool AllAnswered() const;

  void Serve(const QHttpServerRequest& request, QHttpServerResponder&& responder);
  QString ClientOf(const QHttpServerRequest& request) const;

  LeaderboardService& service_;
  bool trustForwardedFor_;
  std::FILE* log_;
  ConnectionGuard guard_{ConnectionLimits{}};
  QHttpServer http_;
  std::vector<QTcpServer*> listeners_;
};

}  // namespace parvek
