// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server_options.h"

#include <QCommandLineParser>
#include <QDir>

namespace parvek {
namespace {

constexpr const char* kUsage =
    "parvek-leaderboard: the online leaderboard server of Parvek.\n"
    "\n"
    "  --port N                  TCP port to listen on (default 8080; 0 picks a free one)\n"
    "  --listen ADDRESS          address to listen on (default: every address)\n"
    "  --data-dir DIR            folder of the SQLite database (default ~/.local/share/parvek-leaderboard)\n"
    "  --database URL            use PostgreSQL: postgresql://user:password@host:port/database\n"
    "  --uploads-per-minute N    uploads allowed per client address and minute (default 10; 0: no limit)\n"
    "  --require-replay          refuse uploads that do not carry their game's replay\n"
    "  --trust-forwarded-for     take the client address from X-Forwarded-For (behind a reverse proxy)\n"
    "  --relay-port N            TCP port of the co-op relay (default 13968; 0 picks a free one)\n"
    "  --no-relay                do not relay co-op games\n"
    "  --relay-rooms N           rooms the relay holds at once (default 2000)\n"
    "  --relay-rooms-per-address N  rooms one client address may hold (default 4)\n"
    "  --relay-bytes-per-second N   bytes a room may pass each second (default 65536; 0: no limit)\n"
    "  --relay-idle-seconds N    a playing room silent this long is closed (default 1800)\n"
    "  --relay-wait-seconds N    a room waits this long for its guest, 600 at most (default 600)\n"
    "  --relay-failed-joins N    unknown codes one address may try in ten minutes (default 10)\n"
    "  --help                    show this text\n";

std::optional<int> WholeNumber(const QString& text, int low, int high) {
  bool ok = false;
  const int n = text.toInt(&ok);
  if (!ok || n < low || n > high) return std::nullopt;
  return n;
}

}  // namespace

ParsedOptions ParseServerOptions(const QStringList& arguments, const QString& defaultDataDir) {
  QCommandLineParser parser;
  const QCommandLineOption port("port", "", "N");
  const QCommandLineOption listen("listen", "", "ADDRESS");
  const QCommandLineOption dataDir("data-dir", "", "DIR");
  const QCommandLineOption database("database", "", "URL");
  const QCommandLineOption uploads("uploads-per-minute", "", "N");
  const QCommandLineOption forwarded("trust-forwarded-for", "");
  const QCommandLineOption requireReplay("require-replay", "");
  const QCommandLineOption help("help", "");
  const QCommandLineOption relayPort("relay-port", "", "N");
  const QCommandLineOption noRelay("no-relay", "");
  const QCommandLineOption relayRooms("relay-rooms", "", "N");
  const QCommandLineOption relayRoomsPerAddress("relay-rooms-per-address", "", "N");
  const QCommandLineOption relayBytes("relay-bytes-per-second", "", "N");
  const QCommandLineOption relayIdle("relay-idle-seconds", "", "N");
  const QCommandLineOption relayWait("relay-wait-seconds", "", "N");
  const QCommandLineOption relayFailedJoins("relay-failed-joins", "", "N");
  parser.addOptions({port, listen, dataDir, database, uploads, forwarded, requireReplay, help, relayPort, noRelay, relayRooms,
                     relayRoomsPerAddress, relayBytes, relayIdle, relayWait, relayFailedJoins});
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

  ParsedOptions parsed;
  if (!parser.parse(QStringList{"parvek-leaderboard"} + arguments)) {
    parsed.message = parser.errorText() + "\n\n" + kUsage;
    return parsed;
  }
  if (parser.isSet(help)) {
    parsed.message = kUsage;
    parsed.helpAsked = true;
    return parsed;
  }
  if (!parser.positionalArguments().isEmpty()) {
    parsed.message = "Unexpected argument: " + parser.positionalArguments().first() + "\n\n" + kUsage;
    return parsed;
  }
  ServerOptions o;
  // Each number option: its value within its bounds, else the refusal.
  const auto number = [&](const QCommandLineOption& option, int low, int high, auto store) {
    if (!parser.isSet(option)) return true;
    const auto n = WholeNumber(parser.value(option), low, high);
    if (!n) {
      parsed.message = QStringLiteral("--%1 needs a number from %2 to %3.").arg(option.names().first()).arg(low).arg(high);
      return false;
    }
    store(*n);
    return true;
  };
  RelayLimits& limits = o.relayLimits;
  if (!number(port, 0, 65535, [&](int n) { o.port = static_cast<quint16>(n); }) ||
      !number(relayPort, 0, 65535, [&](int n) { o.relayPort = static_cast<quint16>(n); }) ||
      !number(uploads, 0, 1000000, [&](int n) { o.uploadsPerMinute = n; }) ||
      !number(relayRooms, 1, 100000, [&](int n) { limits.rooms = n; }) ||
      !number(relayRoomsPerAddress, 1, 100000, [&](int n) { limits.roomsPerAddress = n; }) ||
      !number(relayBytes, 0, 1000000000, [&](int n) { limits.bytesPerSecond = n; }) ||
      !number(relayIdle, 1, 86400, [&](int n) { limits.idle = std::chrono::seconds(n); }) ||
      !number(relayWait, 1, static_cast<int>(kLongestRoomWait.count()), [&](int n) { limits.wait = std::chrono::seconds(n); }) ||
      !number(relayFailedJoins, 1, 100000, [&](int n) { limits.failedJoinsPerAddress = n; }))
    return parsed;
  if (parser.isSet(listen) && !o.address.setAddress(parser.value(listen))) {
    parsed.message = "--listen needs an IP address, such as 127.0.0.1 or ::.";
    return parsed;
  }
  o.dataDir = parser.isSet(dataDir) ? parser.value(dataDir) : defaultDataDir;
  o.databaseUrl = parser.value(database);
  o.trustForwardedFor = parser.isSet(forwarded);
  o.relay = !parser.isSet(noRelay);
  o.requireReplay = parser.isSet(requireReplay);
  parsed.options = o;
  return parsed;
}

QString DefaultServerDataDir() {
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  const QString base = xdg.isEmpty() ? QDir::homePath() + "/.local/share" : xdg;
  return base + "/parvek-leaderboard";
}

}  // namespace parvek
