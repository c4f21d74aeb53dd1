// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The storage engines the server tests run against: SQLite always, and
// PostgreSQL when PARVEK_TEST_POSTGRESQL_URL names a database the tests may
// empty (scripts/test.sh starts a throw-away cluster for it).
#include <QString>
#include <memory>
#include <ostream>
#include <variant>

#include "harness/temp_dir.h"
#include "server/score_store.h"

namespace parvek {

enum class Engine { Sqlite, Postgresql };

// "sqlite" or "postgresql", for test names.
const char* EngineName(Engine engine);
inline void PrintTo(Engine engine, std::ostream* os) { *os << EngineName(engine); }

// The test database's URL, set to the running test's own schema; empty
// when none is given.
QString PostgresqlTestUrl();

// For a PostgreSQL test, in SetUp: skips the test when no database is named,
// or fails it on CI as root, where scripts/with_postgresql.sh always names
// one (tests/support/skip.sh). SetUp returns when IsSkipped() or
// HasFatalFailure().
void NeedPostgresql();

// A store on an empty database of `engine`, or the error; SQLite keeps its
// file in `dir`.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenEmptyStore(Engine engine, const TempDir& dir);
// The same database again, as a restarted server opens it.
std::variant<std::unique_ptr<ScoreStore>, QString> ReopenStore(Engine engine, const TempDir& dir);

}  // namespace parvek
