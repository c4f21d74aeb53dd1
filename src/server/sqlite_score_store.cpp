// SPDX-License-Identifier: GPL-3.0-or-later
// SQLite: one database file in the server's data folder, in WAL mode so that
// reads never wait for a write.
#include <QDir>
#include <QUuid>

#include "server/sql_score_store.h"

namespace parvek {

namespace {

constexpr const char* kSqliteFileName = "leaderboard.sqlite3";

// Qt gives SQLite's result code as the native code.
StoreFault SqliteFault(const QSqlError& error) {
  switch (error.nativeErrorCode().toInt() & 0xFF) {
    case 13: return StoreFault::DiskFull;  // SQLITE_FULL
    case 8: return StoreFault::ReadOnly;   // SQLITE_READONLY
    case 5:                                // SQLITE_BUSY
    case 6: return StoreFault::Busy;       // SQLITE_LOCKED
    default: return StoreFault::Failed;
  }
}

}  // namespace

std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqliteStore(const QString& dataDir) {
  if (!QDir().mkpath(dataDir)) return QStringLiteral("cannot create the data folder %1").arg(dataDir);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
  db.setDatabaseName(QDir(dataDir).filePath(QLatin1String(kSqliteFileName)));
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
  // An answered upload is on the disk, even when the machine loses power
  // right after: FULL syncs the log at every commit.
  return OpenSqlStore(db, {QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
                           {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL")},
                           SqliteFault, QStringLiteral("BLOB")});
}

}  // namespace parvek
