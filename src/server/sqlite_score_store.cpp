// SQLite: one database file in the server's data folder, in WAL mode so that
// reads never wait for a write.
#include <QDir>
#include <QUuid>

#include "server/sql_score_store.h"

namespace parvek {

inline constexpr const char* kSqliteFileName = "leaderboard.sqlite3";

std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqliteStore(const QString& dataDir) {
  if (!QDir().mkpath(dataDir)) return QStringLiteral("cannot create the data folder %1").arg(dataDir);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
  db.setDatabaseName(QDir(dataDir).filePath(QLatin1String(kSqliteFileName)));
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
  // An accepted upload survives a crash of the server; with NORMAL only the
  // machine losing power can take the last ones.
  return OpenSqlStore(db, {QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
                           {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL")}});
}

}  // namespace parvek
