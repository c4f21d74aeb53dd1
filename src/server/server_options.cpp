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
    "  --trust-forwarded-for     take the client address from X-Forwarded-For (behind a reverse proxy)\n"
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
  const QCommandLineOption help("help", "");
  parser.addOptions({port, listen, dataDir, database, uploads, forwarded, help});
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
  if (parser.isSet(port)) {
    const auto n = WholeNumber(parser.value(port), 0, 65535);
    if (!n) {
      parsed.message = "--port needs a number from 0 to 65535.";
      return parsed;
    }
    o.port = static_cast<quint16>(*n);
  }
  if (parser.isSet(listen) && !o.address.setAddress(parser.value(listen))) {
    parsed.message = "--listen needs an IP address, such as 127.0.0.1 or ::.";
    return parsed;
  }
  if (parser.isSet(uploads)) {
    const auto n = WholeNumber(parser.value(uploads), 0, 1000000);
    if (!n) {
      parsed.message = "--uploads-per-minute needs a number from 0 to 1000000.";
      return parsed;
    }
    o.uploadsPerMinute = *n;
  }
  o.dataDir = parser.isSet(dataDir) ? parser.value(dataDir) : defaultDataDir;
  o.databaseUrl = parser.value(database);
  o.trustForwardedFor = parser.isSet(forwarded);
  parsed.options = o;
  return parsed;
}

QString DefaultServerDataDir() {
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  const QString base = xdg.isEmpty() ? QDir::homePath() + "/.local/share" : xdg;
  return base + "/parvek-leaderboard";
}

}  // namespace parvek
