// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// parvek-leaderboard's command line.
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

#include "server/relay/relay_limits.h"

namespace parvek {

struct ServerOptions {
  QHostAddress address = QHostAddress::Any;
  // 0 lets the system choose; the port taken is logged at start.
  quint16 port = 8080;
  // The SQLite database's folder; unused with a PostgreSQL database.
  QString dataDir;
  // "postgresql://user:password@host:port/database"; empty means SQLite.
  QString databaseUrl;
  // Uploads one client address may make in a minute; 0 means no limit.
  int uploadsPerMinute = 10;
  // Behind a reverse proxy every request comes from the proxy: the client is
  // the last address in X-Forwarded-For instead.
  bool trustForwardedFor = false;
  // Uploads without their game's replay are refused instead of stored as
  // unverified.
  bool requireReplay = false;
  // The co-op relay, on a port of its own; off with --no-relay.
  bool relay = true;
  quint16 relayPort = 13968;
  RelayLimits relayLimits;
};

struct ParsedOptions {
  std::optional<ServerOptions> options;
  // Why the command line was refused, or the help text when it was asked for.
  QString message;
  bool helpAsked = false;
};

// `arguments` without the program name; `defaultDataDir` is used when no
// --data-dir is given.
ParsedOptions ParseServerOptions(const QStringList& arguments, const QString& defaultDataDir);

// $XDG_DATA_HOME/parvek-leaderboard, else ~/.local/share/parvek-leaderboard.
QString DefaultServerDataDir();

}  // namespace parvek
