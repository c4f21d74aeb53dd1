// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store on a Qt SQL connection; the engines differ only in how they
// connect and in the words of the schema they need.
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "server/score_store.h"

namespace parvek {

struct SqlDialect {
  // The type of an id column that numbers its rows by itself.
  QString autoIdColumn;
  // Statements that set up each new connection.
  QStringList onConnect;
  // What an error of the engine means for the server.
  StoreFault (*faultOf)(const QSqlError& error);
  // The type of a column of bytes.
  QString binaryColumn;
};

class SqlScoreStore : public ScoreStore {
 public:
  // Takes a connection set up but not open; call Open before anything else.
  SqlScoreStore(const QString& connectionName, SqlDialect dialect);
  ~SqlScoreStore() override;

  // Opens the connection (again), sets it up, brings the schema to the
  // newest version and prepares the statements.
  bool Open();

  bool AddAll(const std::vector<NewEntry>& entries) override;
  std::optional<std::vector<LeaderboardRow>> Top(Difficulty difficulty, int limit,
                                                 RowFilter filter = RowFilter::All) override;
  std::optional<StoredFingerprints> StoredSince(int64_t sinceMs) override;
  std::optional<QByteArray> ReplayOf(const QByteArray& replayKey) override;
  bool Probe(int64_t nowMs) override;
  QString lastError() const override { return lastError_; }
  StoreFault lastFault() const override { return lastFault_; }

 private:
  // Each step of the schema in a transaction.
  bool Migrate();
  // Whether the connection is up, making it again when it was lost and its
  // wait is over.
  bool Connected();
  template <typename Call>
  auto Repeatable(Call call) -> decltype(call());
  std::optional<std::vector<LeaderboardRow>> ReadTop(Difficulty difficulty, int limit, RowFilter filter);
  void ForgetStatements();
  bool Fail(const QSqlError& error);
  bool Fail(const QSqlQuery& query);
  bool Insert(const NewEntry& e);
  bool Exec(const QString& statement);
  int SchemaVersion();

  QString connectionName_;
  SqlDialect dialect_;
  QSqlQuery insert_;
  QSqlQuery top_;
  QSqlQuery topVerified_;
  QString lastError_;
  StoreFault lastFault_ = StoreFault::None;
  bool connected_ = false;
  QDeadlineTimer retryAt_;
  qint64 retryWaitMs_ = 0;
};

// Opens `db` (set up but not yet open) and migrates it; the store, or the error.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqlStore(QSqlDatabase db, SqlDialect dialect);

}  // namespace parvek
