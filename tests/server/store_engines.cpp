#include "store_engines.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace parvek {

const char* EngineName(Engine engine) { return engine == Engine::Sqlite ? "sqlite" : "postgresql"; }

QString PostgresqlTestUrl() { return qEnvironmentVariable("PARVEK_TEST_POSTGRESQL_URL"); }

namespace {

QString DropTables() {
  const QUrl url(PostgresqlTestUrl());
  QString error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "parvek-test-drop");
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(url.path().mid(1));
    if (!db.open() || !QSqlQuery(db).exec("DROP TABLE IF EXISTS scores, schema_version")) error = db.lastError().text();
    db.close();
  }
  QSqlDatabase::removeDatabase("parvek-test-drop");
  return error;
}

}  // namespace

std::variant<std::unique_ptr<ScoreStore>, QString> OpenEmptyStore(Engine engine, const TempDir& dir) {
  if (engine == Engine::Postgresql) {
    if (const QString error = DropTables(); !error.isEmpty()) return error;
  }
  return ReopenStore(engine, dir);
}

std::variant<std::unique_ptr<ScoreStore>, QString> ReopenStore(Engine engine, const TempDir& dir) {
  if (engine == Engine::Sqlite) return OpenSqliteStore(QString::fromStdString((dir.path() / "data").string()));
  return OpenPostgresqlStore(PostgresqlTestUrl());
}

}  // namespace parvek
