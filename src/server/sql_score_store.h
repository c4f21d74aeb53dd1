#pragma once
// The store on a Qt SQL connection; the engines differ only in how they
// connect and in the words of the schema they need.
#include <QSqlDatabase>
#include <QSqlQuery>

#include "server/score_store.h"

namespace parvek {

struct SqlDialect {
  // The type of an id column that numbers its rows by itself.
  QString autoIdColumn;
  // Statements that set up each new connection.
  QStringList onConnect;
};

class SqlScoreStore : public ScoreStore {
 public:
  // Takes an open connection; call Migrate before anything else.
  SqlScoreStore(const QString& connectionName, SqlDialect dialect);
  ~SqlScoreStore() override;

  // Brings the schema to the newest version, each step in a transaction.
  bool Migrate();

  bool Add(const ScoreEntry& entry, int64_t uploadedAtMs) override;
  std::optional<std::vector<LeaderboardRow>> Top(Difficulty difficulty, int limit) override;
  QString lastError() const override { return lastError_; }

 private:
  bool Fail(const QSqlQuery& query);
  bool Exec(const QString& statement);
  int SchemaVersion();

  QString connectionName_;
  SqlDialect dialect_;
  QSqlQuery insert_;
  QSqlQuery top_;
  QString lastError_;
};

// Opens `db` (set up but not yet open) and migrates it; the store, or the error.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqlStore(QSqlDatabase db, SqlDialect dialect);

}  // namespace parvek
