#include "server/sql_score_store.h"

#include <QSqlError>
#include <QVariant>

namespace parvek {
namespace {

constexpr const char* kInsert =
    "INSERT INTO scores (uploaded_at, category, product, major, minor, name, score, gender, age_label, email, memo,"
    " difficulty, level, play_count, game_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kTop =
    "SELECT name, score, level, game_type, memo, uploaded_at FROM scores WHERE difficulty = ?"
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
  }
  return {};
}
constexpr int kNewestSchema = 1;

// Qt binds a null QString as SQL NULL; an empty text is still a text.
QString Text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

SqlScoreStore::SqlScoreStore(const QString& connectionName, SqlDialect dialect)
    : connectionName_(connectionName), dialect_(dialect) {}

SqlScoreStore::~SqlScoreStore() {
  insert_ = QSqlQuery();
  top_ = QSqlQuery();
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

bool SqlScoreStore::Fail(const QSqlQuery& query) {
  lastError_ = query.lastError().text();
  return false;
}

bool SqlScoreStore::Exec(const QString& statement) {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  return q.exec(statement) || Fail(q);
}

int SqlScoreStore::SchemaVersion() {
  QSqlQuery q(QSqlDatabase::database(connectionName_, false));
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) return 0;
  return q.value(0).toInt();
}

bool SqlScoreStore::Migrate() {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  if (!Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"))) return false;
  for (int version = SchemaVersion() + 1; version <= kNewestSchema; ++version) {
    if (!db.transaction()) return Fail(QSqlQuery(db));
    bool ok = true;
    for (const QString& statement : Migration(version, dialect_)) ok = ok && Exec(statement);
    ok = ok && Exec(QStringLiteral("DELETE FROM schema_version")) &&
         Exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(version));
    if (!ok || !db.commit()) {
      db.rollback();
      return false;
    }
  }
  insert_ = QSqlQuery(db);
  top_ = QSqlQuery(db);
  top_.setForwardOnly(true);
  if (!insert_.prepare(QLatin1String(kInsert))) return Fail(insert_);
  if (!top_.prepare(QLatin1String(kTop))) return Fail(top_);
  return true;
}

bool SqlScoreStore::Add(const ScoreEntry& e, int64_t uploadedAtMs) {
  const QVariant values[] = {QVariant::fromValue<qlonglong>(uploadedAtMs),
                             Text(e.category), Text(e.product), Text(e.major), Text(e.minor), Text(e.name), e.score,
                             Text(e.gender), Text(e.ageLabel), Text(e.email), Text(e.memo), DifficultyKey(e.difficulty),
                             e.level, e.playCount, Text(e.gameType)};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) insert_.bindValue(i, values[i]);
  return insert_.exec() || Fail(insert_);
}

std::optional<std::vector<LeaderboardRow>> SqlScoreStore::Top(Difficulty difficulty, int limit) {
  top_.bindValue(0, DifficultyKey(difficulty));
  top_.bindValue(1, limit);
  if (!top_.exec()) {
    Fail(top_);
    return std::nullopt;
  }
  std::vector<LeaderboardRow> rows;
  while (top_.next()) {
    rows.push_back({top_.value(0).toString(), top_.value(1).toDouble(), top_.value(2).toInt(), top_.value(3).toString(),
                    top_.value(4).toString(), top_.value(5).toLongLong()});
  }
  top_.finish();
  return rows;
}

std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqlStore(QSqlDatabase db, SqlDialect dialect) {
  const QString name = db.connectionName();
  QString error;
  if (!db.open()) {
    error = db.lastError().text();
  } else {
    QSqlQuery setUp(db);
    for (const QString& statement : dialect.onConnect)
      if (error.isEmpty() && !setUp.exec(statement)) error = setUp.lastError().text();
  }
  // The store reaches the connection by its name and removes it at its end.
  db = QSqlDatabase();
  if (!error.isEmpty()) {
    QSqlDatabase::removeDatabase(name);
    return error;
  }
  auto store = std::make_unique<SqlScoreStore>(name, std::move(dialect));
  if (!store->Migrate()) return store->lastError();
  return std::unique_ptr<ScoreStore>(std::move(store));
}

}  // namespace parvek
