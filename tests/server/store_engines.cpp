// SPDX-License-Identifier: GPL-3.0-or-later
#include "store_engines.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <unistd.h>

namespace parvek {

// Any value other than Sqlite is named "postgresql".
const char* EngineName(Engine engine) { return engine == Engine::Sqlite ? "sqlite" : "postgresql"; }

namespace {

// Each test keeps its tables in a schema of its own, so that tests running
// at once on one database leave each other alone.
QString TestSchema() {
  // The suite and test name are hashed, and the first 16 hex digits are prefixed with "t_" so the
  // name starts with a letter. A test gets the same schema on every run; the engine suffix in the
  // name keeps instances apart.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const QByteArray name = QByteArray(test->test_suite_name()) + "." + test->name();
  return "t_" + QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex().left(16);
}

QString EmptySchema() {
  // The connection is built from the URL's parts. The port defaults to 5432, and the database name
  // is the path without its leading slash.
  const QUrl url(qEnvironmentVariable("PARVEK_TEST_POSTGRESQL_URL"));
  const QString schema = TestSchema();
  QString error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "parvek-test-drop");
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(url.path().mid(1));
    if (db.open()) {
      QSqlQuery q(db);
      // Dropping with CASCADE first removes whatever an earlier run left in the schema. An empty
      // error means both steps succeeded.
      if (!q.exec("DROP SCHEMA IF EXISTS " + schema + " CASCADE") || !q.exec("CREATE SCHEMA " + schema))
        error = q.lastError().text();
    } else {
      error = db.lastError().text();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase("parvek-test-drop");
  return error;
}

}  // namespace

void NeedPostgresql() {
  if (!PostgresqlTestUrl().isEmpty()) return;
  // Without a URL the test is skipped, unless CI is set and the process runs as root; then it
  // fails.
  if (qEnvironmentVariableIsEmpty("CI") || geteuid() != 0) GTEST_SKIP() << "PARVEK_TEST_POSTGRESQL_URL is not set";
  FAIL() << "PARVEK_TEST_POSTGRESQL_URL is not set (on CI as root this test must run, not be skipped)";
}

QString PostgresqlTestUrl() {
  const QString url = qEnvironmentVariable("PARVEK_TEST_POSTGRESQL_URL");
  if (url.isEmpty()) return url;
  // A search_path option (%3D is '=') points the connection at this test's schema, joined with '&'
  // when the URL already has a query.
  return url + (url.contains('?') ? "&" : "?") + "options=-csearch_path%3D" + TestSchema();
}

std::variant<std::unique_ptr<ScoreStore>, QString> OpenEmptyStore(Engine engine, const TempDir& dir) {
  if (engine == Engine::Postgresql) {
    // Only PostgreSQL is emptied here; for SQLite the fresh TempDir is the empty store.
    if (const QString error = EmptySchema(); !error.isEmpty()) return error;
  }
  return ReopenStore(engine, dir);
}

std::variant<std::unique_ptr<ScoreStore>, QString> ReopenStore(Engine engine, const TempDir& dir) {
  // Always the "data" subfolder of `dir`, so a reopen finds the same file.
  if (engine == Engine::Sqlite) return OpenSqliteStore(QString::fromStdString((dir.path() / "data").string()));
  return OpenPostgresqlStore(PostgresqlTestUrl());
}

}  // namespace parvek
