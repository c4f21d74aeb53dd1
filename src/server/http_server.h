#pragma once
// The API on Qt HttpServer: every request goes through Route and is logged.
#include <QHostAddress>
#include <QHttpServer>
#include <cstdio>
#include <optional>

#include "server/http_routes.h"

namespace parvek {

class LeaderboardHttpServer {
 public:
  // `log` receives one line per request; null logs nothing.
  LeaderboardHttpServer(LeaderboardService& service, bool trustForwardedFor, std::FILE* log);

  // The port listened on, or nothing when it cannot be taken.
  std::optional<quint16> Listen(const QHostAddress& address, quint16 port);

 private:
  void Serve(const QHttpServerRequest& request, QHttpServerResponder&& responder);
  QString ClientOf(const QHttpServerRequest& request) const;

  LeaderboardService& service_;
  bool trustForwardedFor_;
  std::FILE* log_;
  QHttpServer http_;
};

}  // namespace parvek
