#pragma once
// Where accepted scores are kept. Every engine keeps the same schema and
// answers the same way.
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "server/score_entry.h"

namespace parvek {

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // Stores the entry for good before it returns; false when it could not.
  virtual bool Add(const ScoreEntry& entry, int64_t uploadedAtMs) = 0;
  // The best `limit` rows of a difficulty: higher scores first, then the
  // earlier upload. Nothing on a failure (see lastError).
  virtual std::optional<std::vector<LeaderboardRow>> Top(Difficulty difficulty, int limit) = 0;
  virtual QString lastError() const = 0;
};

// Opens (creating or migrating the schema) the SQLite database in `dataDir`,
// creating the folder; or the error.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqliteStore(const QString& dataDir);
// Opens (creating or migrating the schema) the PostgreSQL database at
// "postgresql://user:password@host:port/database?option=value"; or the error.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenPostgresqlStore(const QString& url);

}  // namespace parvek
