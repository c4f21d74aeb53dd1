// SPDX-License-Identifier: GPL-3.0-or-later
// parvek-leaderboard: the online leaderboard server the game uploads to and
// shows in the browser.
#include <QCoreApplication>
#include <QDateTime>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "common/signal_events.h"
#include "server/background_score_store.h"
#include "server/http_server.h"
#include "server/leaderboard_service.h"
#include "server/relay/relay_server.h"
#include "server/replay_checks.h"
#include "server/score_store.h"
#include "server/server_options.h"

namespace {

std::variant<std::unique_ptr<parvek::ScoreStore>, QString> OpenStore(const parvek::ServerOptions& o) {
  return o.databaseUrl.isEmpty() ? parvek::OpenSqliteStore(o.dataDir) : parvek::OpenPostgresqlStore(o.databaseUrl);
}

// An upload still waiting for the database after this long is refused: with
// the database's own time-out on the write taken last (5 s), every upload is
// answered well within the game's 15 s.
constexpr qint64 kUploadQueueWaitMs = 4000;

// Replays are played again on one worker: a full game's check takes under
// 10 ms of CPU, so one keeps up with far more uploads than the rate limits
// let in, and leaves the other core to the server and the database. The
// queue holds about a second of checks; beyond it uploads are turned away.
constexpr int kReplayCheckThreads = 1;
constexpr int kReplayChecksQueued = 64;

int Fail(const QString& message) {
  std::fprintf(stderr, "parvek-leaderboard: %s\n", qPrintable(message));
  return 1;
}

// Every room holds two connections: the relay may use as many descriptors as
// the system lets it.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const parvek::ParsedOptions parsed =
      parvek::ParseServerOptions(app.arguments().mid(1), parvek::DefaultServerDataDir());
  if (!parsed.options) {
    std::fputs(qPrintable(parsed.message), parsed.helpAsked ? stdout : stderr);
    return parsed.helpAsked ? 0 : 2;
  }
  const parvek::ServerOptions& o = *parsed.options;
  // One line per request, in order, even when the output is a file or a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  auto opened = parvek::BackgroundScoreStore::Start([&o] { return OpenStore(o); }, kUploadQueueWaitMs);
  if (const QString* error = std::get_if<QString>(&opened)) return Fail("cannot open the database: " + *error);
  const std::unique_ptr<parvek::BackgroundScoreStore> store = std::move(std::get<0>(opened));

  // Before the service: an upload whose check is still running is answered
  // before the server ends, so the workers are not needed after it.
  parvek::ReplayChecks checks(kReplayCheckThreads, kReplayChecksQueued);
  parvek::LeaderboardService service(
      *store, o.uploadsPerMinute, [] { return QDateTime::currentMSecsSinceEpoch(); },
      [](const QString& note) { std::fprintf(stderr, "parvek-leaderboard: %s\n", qPrintable(note)); },
      // After the requests that have come in: the uploads among them share
      // one commit, and so one wait for the disk.
      [&app](std::function<void()> call) { QMetaObject::invokeMethod(&app, std::move(call), Qt::QueuedConnection); },
      &checks, o.requireReplay);
  // Started before the HTTP side is announced, so that a port already taken
  // ends the program before anyone is told it listens.
  parvek::RelayServer relay;
  std::optional<uint16_t> relayPort;
  if (o.relay) {
    RaiseDescriptorLimit();
    std::string error;
    const std::string address = o.address == QHostAddress::Any ? std::string() : o.address.toString().toStdString();
    relayPort = relay.Start(address, o.relayPort, o.relayLimits,
                            [](std::string_view line) { std::fwrite(line.data(), 1, line.size(), stdout); }, &error);
    if (!relayPort) return Fail(QStringLiteral("cannot relay on port %1: %2").arg(o.relayPort).arg(error.c_str()));
  }

  parvek::LeaderboardHttpServer server(service, o.trustForwardedFor, stdout);
  const std::optional<quint16> port = server.Listen(o.address, o.port);
  if (!port) return Fail(QStringLiteral("cannot listen on port %1").arg(o.port));
  // Every request that has come in is answered, and its upload stored,
  // before the server ends.
  if (!parvek::OnSignals(&app, {SIGTERM, SIGINT}, [&server] { server.Stop([] { QCoreApplication::quit(); }); }))
    return Fail("cannot handle SIGTERM");

  const QString where = o.databaseUrl.isEmpty() ? "SQLite in " + o.dataDir : QStringLiteral("PostgreSQL");
  std::printf("parvek-leaderboard: listening on port %u (%s)\n", *port, qPrintable(where));
  if (relayPort) std::printf("parvek-leaderboard: relaying co-op games on port %u\n", *relayPort);
  const int status = app.exec();
  relay.Stop();
  std::printf("parvek-leaderboard: stopped\n");
  return status;
}
