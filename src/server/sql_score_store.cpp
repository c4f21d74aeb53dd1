// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/sql_score_store.h"

#include <QSqlError>
#include <QVariant>
#include <algorithm>

namespace parvek {
namespace {

constexpr const char* kInsert =
    "INSERT INTO scores (uploaded_at, category, product, major, minor, name, score, gender, age_label, email, memo,"
    " difficulty, level, play_count, game_type, fingerprint, replay, replay_key)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The best rows, all or the verified ones: %1 is the filter.
constexpr const char* kTop =
    "SELECT name, score, level, game_type, memo, uploaded_at, CASE WHEN replay IS NULL THEN '' ELSE replay_key END"
    " FROM scores WHERE difficulty = ?%1"
    " ORDER BY score DESC, uploaded_at ASC, id ASC LIMIT ?";

// The statements that take the schema from version n - 1 to n.
QStringList Migration(int version, const SqlDialect& dialect) {
  switch (version) {
    case 1:
      return {QStringLiteral("CREATE TABLE scores ("
                             " id %1,"
                             " uploaded_at BIGINT NOT NULL,"
                             " category TEXT NOT NULL, product TEXT NOT NULL, major TEXT NOT NULL, minor TEXT NOT NULL,"
                             " name TEXT NOT NULL, score DOUBLE PRECISION NOT NULL,"
                             " gender TEXT NOT NULL, age_label TEXT NOT NULL, email TEXT NOT NULL, memo TEXT NOT NULL,"
                             " difficulty TEXT NOT NULL, level INTEGER NOT NULL, play_count INTEGER NOT NULL,"
                             " game_type TEXT NOT NULL)")
                  .arg(dialect.autoIdColumn),
              // The leaderboard's order, so a page reads its rows from the index.
              QStringLiteral("CREATE INDEX scores_rank ON scores (difficulty, score DESC, uploaded_at, id)")};
    case 2:
      // One row the health check writes, as an upload would.
      return {QStringLiteral("CREATE TABLE health_probe (checked_at BIGINT NOT NULL)"),
              QStringLiteral("INSERT INTO health_probe (checked_at) VALUES (0)")};
    case 3:
      // What tells a repeated upload from a new one after a restart.
      return {QStringLiteral("ALTER TABLE scores ADD COLUMN fingerprint TEXT NOT NULL DEFAULT ''"),
              QStringLiteral("CREATE INDEX scores_recent ON scores (uploaded_at)")};
    case 4:
      // The replay file of a verified upload; NULL for an unverified one.
      // Its download found it by the fingerprint until the replay key came.
      return {QStringLiteral("ALTER TABLE scores ADD COLUMN replay %1").arg(dialect.binaryColumn),
              QStringLiteral("CREATE INDEX scores_fingerprint ON scores (fingerprint)")};
    case 5:
      // What the page's links find a replay by (ReplayKeyOf). The rows kept
      // before it keep the links they were given.
      return {QStringLiteral("ALTER TABLE scores ADD COLUMN replay_key TEXT NOT NULL DEFAULT ''"),
              QStringLiteral("UPDATE scores SET replay_key = fingerprint WHERE replay IS NOT NULL"),
              QStringLiteral("CREATE INDEX scores_replay_key ON scores (replay_key)")};
  }
  return {};
}
constexpr int kNewestSchema = 5;

// Qt binds a null QString as SQL NULL; an empty text is still a text.
QString Text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// A lost connection is tried again at once, then after waits that double up
// to a second: a database back from a restart is in use within a second.
constexpr qint64 kFirstRetryMs = 50;
constexpr qint64 kLongestRetryMs = 1000;

}  // namespace

const char* FaultKey(StoreFault fault) {
  switch (fault) {
    case StoreFault::None: return "ok";
    case StoreFault::Unreachable: return "database-unreachable";
    case StoreFault::DiskFull: return "disk-full";
    case StoreFault::ReadOnly: return "read-only";
    case StoreFault::Busy: return "database-busy";
    case StoreFault::Failed: return "database-error";
  }
  return "database-error";
}

SqlScoreStore::SqlScoreStore(const QString& connectionName, SqlDialect dialect)
    : connectionName_(connectionName), dialect_(std::move(dialect)) {}

SqlScoreStore::~SqlScoreStore() {
  ForgetStatements();
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

void SqlScoreStore::ForgetStatements() {
  insert_ = QSqlQuery();
  top_ = QSqlQuery();
  topVerified_ = QSqlQuery();
}

bool SqlScoreStore::Fail(const QSqlError& error) {
  lastError_ = error.text();
  lastFault_ = dialect_.faultOf(error);
  if (lastFault_ == StoreFault::Unreachable && connected_) {
    connected_ = false;
    retryAt_.setRemainingTime(0);
  }
  return false;
}

bool SqlScoreStore::Fail(const QSqlQuery& query) { return Fail(query.lastError()); }

bool SqlScoreStore::Exec(const QString& statement) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  return q.exec(statement) || Fail(q);
}

int SqlScoreStore::SchemaVersion() {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) return 0;
  return q.value(0).toInt();
}

bool SqlScoreStore::Open() {
  ForgetStatements();
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  db.close();
  if (!db.open()) return Fail(db.lastError());
  for (const QString& statement : dialect_.onConnect)
    if (!Exec(statement)) return false;
  if (!Migrate()) return false;
  insert_ = QSqlQuery(db);
  if (!insert_.prepare(QLatin1String(kInsert))) return Fail(insert_);
  for (auto [top, filter] : {std::pair{&top_, QString()}, std::pair{&topVerified_, QStringLiteral(" AND replay IS NOT NULL")}}) {
    *top = QSqlQuery(db);
    top->setForwardOnly(true);
    if (!top->prepare(QString::fromLatin1(kTop).arg(filter))) return Fail(*top);
  }
  connected_ = true;
  lastFault_ = StoreFault::None;
  return true;
}

bool SqlScoreStore::Migrate() {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  if (!Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) return false;
  for (int version = SchemaVersion() + 1; version <= kNewestSchema; ++version) {
    if (!db.transaction()) return Fail(db.lastError());
    bool ok = true;
    for (const QString& statement : Migration(version, dialect_)) ok = ok && Exec(statement);
    ok = ok && Exec(QStringLiteral("DELETE FROM schema_version")) &&
         Exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(version));
    if (!ok || !db.commit()) {
      if (ok) Fail(db.lastError());
      db.rollback();
      return false;
    }
  }
  return true;
}

bool SqlScoreStore::Connected() {
  if (connected_) return true;
  if (!retryAt_.hasExpired()) return false;
  if (Open()) {
    retryWaitMs_ = 0;
    return true;
  }
  connected_ = false;
  retryWaitMs_ = std::clamp(retryWaitMs_ * 2, kFirstRetryMs, kLongestRetryMs);
  retryAt_.setRemainingTime(retryWaitMs_);
  return false;
}

bool SqlScoreStore::Insert(const NewEntry& n) {
  const ScoreEntry& e = n.entry;
  const QVariant values[] = {QVariant::fromValue<qlonglong>(n.uploadedAtMs),
                             Text(e.category), Text(e.product), Text(e.major), Text(e.minor), Text(e.name), e.score,
                             Text(e.gender), Text(e.ageLabel), Text(e.email), Text(e.memo), DifficultyKey(e.difficulty),
                             e.level, e.playCount, Text(e.gameType), QString::fromLatin1(Fingerprint(e).toHex()),
                             e.replay.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(e.replay),
                             e.replay.isEmpty() ? QStringLiteral("")
                                                : QString::fromLatin1(ReplayKeyOf(e.replay).toHex())};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) insert_.bindValue(i, values[i]);
  return insert_.exec() || Fail(insert_);
}

bool SqlScoreStore::AddAll(const std::vector<NewEntry>& entries) {
  if (!Connected()) return false;
  // By statements of its own: Qt's commit() drops the engine's error code,
  // which tells a full disk from the rest.
  if (!Exec(QStringLiteral("BEGIN"))) return false;
  bool stored = true;
  for (const NewEntry& e : entries) stored = stored && Insert(e);
  if (!stored || !Exec(QStringLiteral("COMMIT"))) {
    QSqlQuery(QSqlDatabase::database(connectionName_, false)).exec(QStringLiteral("ROLLBACK"));
    return false;
  }
  lastFault_ = StoreFault::None;
  return true;
}

std::optional<std::vector<LeaderboardRow>> SqlScoreStore::ReadTop(Difficulty difficulty, int limit, RowFilter filter) {
  QSqlQuery& top = filter == RowFilter::Verified ? topVerified_ : top_;
  top.bindValue(0, DifficultyKey(difficulty));
  top.bindValue(1, limit);
  if (!top.exec()) {
    Fail(top);
    return std::nullopt;
  }
  std::vector<LeaderboardRow> rows;
  while (top.next()) {
    rows.push_back({top.value(0).toString(), top.value(1).toDouble(), top.value(2).toInt(), top.value(3).toString(),
                    top.value(4).toString(), top.value(5).toLongLong(),
                    QByteArray::fromHex(top.value(6).toString().toLatin1())});
  }
  top.finish();
  return rows;
}

template <typename Call>
auto SqlScoreStore::Repeatable(Call call) -> decltype(call()) {
  if (!Connected()) return {};
  auto done = call();
  // A connection found dead is made again at once and the call repeated on
  // the new one: reads and the probe change nothing when done twice.
  if (!done && !connected_ && Connected()) done = call();
  if (done) lastFault_ = StoreFault::None;
  return done;
}

std::optional<std::vector<LeaderboardRow>> SqlScoreStore::Top(Difficulty difficulty, int limit, RowFilter filter) {
  return Repeatable([&] { return ReadTop(difficulty, limit, filter); });
}

std::optional<StoredFingerprints> SqlScoreStore::StoredSince(int64_t sinceMs) {
  return Repeatable([&]() -> std::optional<StoredFingerprints> {
    QSqlQuery q(QSqlDatabase::database(connectionName_, false));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT uploaded_at, fingerprint FROM scores WHERE uploaded_at >= ?"
                                  " ORDER BY uploaded_at, id"))) {
      Fail(q);
      return std::nullopt;
    }
    q.bindValue(0, QVariant::fromValue<qlonglong>(sinceMs));
    if (!q.exec()) {
      Fail(q);
      return std::nullopt;
    }
    StoredFingerprints stored;
    while (q.next()) stored.emplace_back(q.value(0).toLongLong(), QByteArray::fromHex(q.value(1).toByteArray()));
    return stored;
  });
}

std::optional<QByteArray> SqlScoreStore::ReplayOf(const QByteArray& replayKey) {
  return Repeatable([&]() -> std::optional<QByteArray> {
    QSqlQuery q(QSqlDatabase::database(connectionName_, false));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT replay FROM scores WHERE replay_key = ? AND replay IS NOT NULL LIMIT 1"))) {
      Fail(q);
      return std::nullopt;
    }
    q.bindValue(0, QString::fromLatin1(replayKey.toHex()));
    if (!q.exec()) {
      Fail(q);
      return std::nullopt;
    }
    return q.next() ? q.value(0).toByteArray() : QByteArray();
  });
}

bool SqlScoreStore::Probe(int64_t nowMs) {
  return Repeatable([&] {
    QSqlQuery q(QSqlDatabase::database(connectionName_, false));
    if (!q.prepare(QStringLiteral("UPDATE health_probe SET checked_at = ?"))) return Fail(q);
    q.bindValue(0, QVariant::fromValue<qlonglong>(nowMs));
    return q.exec() || Fail(q);
  });
}

std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqlStore(QSqlDatabase db, SqlDialect dialect) {
  const QString name = db.connectionName();
  // The store reaches the connection by its name and removes it at its end.
  db = QSqlDatabase();
  auto store = std::make_unique<SqlScoreStore>(name, std::move(dialect));
  if (!store->Open()) return store->lastError();
  return std::unique_ptr<ScoreStore>(std::move(store));
}

}  // namespace parvek
