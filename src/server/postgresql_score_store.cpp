// PostgreSQL, for a leaderboard shared by many, reached by a URL.
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include "server/sql_score_store.h"

namespace parvek {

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
  db.setConnectOptions(options.join(';'));
  return OpenSqlStore(db, {QStringLiteral("BIGSERIAL PRIMARY KEY"), {}});
}

}  // namespace parvek
