// SPDX-License-Identifier: GPL-3.0-or-later
// PostgreSQL, for a leaderboard shared by many, reached by a URL.
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include "server/sql_score_store.h"

namespace parvek {
namespace {

// By the SQLSTATE; an error without one never reached the server.
StoreFault PostgresqlFault(const QSqlError& error) {
  const QString state = error.nativeErrorCode();
  if (state.isEmpty() || state.startsWith("08") || state.startsWith("57P")) return StoreFault::Unreachable;
  if (state == "53100") return StoreFault::DiskFull;
  if (state == "25006") return StoreFault::ReadOnly;
  if (state == "55P03" || state == "57014" || state == "40P01") return StoreFault::Busy;
  return StoreFault::Failed;
}

// A database host that does not answer is given up on after this long.
constexpr const char* kConnectTimeout = "connect_timeout=3";
constexpr int kStatementTimeoutMs = 5000;

}  // namespace

std::variant<std::unique_ptr<ScoreStore>, QString> OpenPostgresqlStore(const QString& url) {
  const QUrl u(url, QUrl::StrictMode);
  if (!u.isValid() || (u.scheme() != "postgresql" && u.scheme() != "postgres"))
    return QStringLiteral("the database URL must look like postgresql://user:password@host:port/database");
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QUuid::createUuid().toString());
  db.setHostName(u.host());
  if (u.port() > 0) db.setPort(u.port());
  db.setUserName(u.userName());
  db.setPassword(u.password());
  db.setDatabaseName(u.path().mid(1));
  // Anything after "?" goes to libpq as it stands: sslmode=require, ...
  QStringList options;
  for (const auto& [key, value] : QUrlQuery(u).queryItems(QUrl::FullyDecoded)) options << key + "=" + value;
  if (!QUrlQuery(u).hasQueryItem(QStringLiteral("connect_timeout"))) options << kConnectTimeout;
  db.setConnectOptions(options.join(';'));
  // The server speaks for itself in its log: no notices of tables already
  // there. A statement held up (a lock, a stalled backend) gives up well
  // within the game's 15 s, and its upload is rolled back, not stored late.
  return OpenSqlStore(db, {QStringLiteral("BIGSERIAL PRIMARY KEY"),
                           {QStringLiteral("SET client_min_messages = warning"),
                            QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMs)},
                           PostgresqlFault, QStringLiteral("BYTEA")});
}

}  // namespace parvek
