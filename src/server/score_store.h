// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where accepted scores are kept. Every engine keeps the same schema and
// answers the same way.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "server/score_entry.h"

namespace parvek {

// Why the store failed, in words that may be shown to anyone: the driver's
// own text stays in the server's log.
enum class StoreFault { None, Unreachable, DiskFull, ReadOnly, Busy, Failed };

// "ok", "database-unreachable", "disk-full", "read-only", "database-busy",
// "database-error".
const char* FaultKey(StoreFault fault);

// When each entry was stored and its Fingerprint, oldest first.
using StoredFingerprints = std::vector<std::pair<int64_t, QByteArray>>;

struct NewEntry {
  ScoreEntry entry;
  int64_t uploadedAtMs = 0;
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;
  // Stores the entries for good, in one commit, before it returns; false,
  // with none of them stored, when it could not.
  virtual bool AddAll(const std::vector<NewEntry>& entries) = 0;
  bool Add(const ScoreEntry& entry, int64_t uploadedAtMs) { return AddAll({{entry, uploadedAtMs}}); }
  // AddAll, with its outcome handed to `stored`: here at once; a store that
  // works on a thread of its own calls it later, on the caller's thread.
  virtual void AddAllLater(std::vector<NewEntry> entries, std::function<void(bool)> stored) {
    stored(AddAll(entries));
  }
  // The best `limit` rows of a difficulty that pass `filter`: higher scores
  // first, then the earlier upload. Nothing on a failure (see lastError).
  virtual std::optional<std::vector<LeaderboardRow>> Top(Difficulty difficulty, int limit,
                                                         RowFilter filter = RowFilter::All) = 0;
  // The entries stored at `sinceMs` or later; nothing on a failure.
  virtual std::optional<StoredFingerprints> StoredSince(int64_t sinceMs) = 0;
  // The replay kept with the verified row whose replay key is `replayKey`;
  // empty when there is none, nothing on a failure.
  virtual std::optional<QByteArray> ReplayOf(const QByteArray& replayKey) = 0;
  // ReplayOf, with its outcome handed to `found`: here at once; a store that
  // works on a thread of its own calls it later, on the caller's thread.
  virtual void ReplayOfLater(const QByteArray& replayKey, std::function<void(std::optional<QByteArray>)> found) {
    found(ReplayOf(replayKey));
  }
  // Writes and commits a row of its own, so that a full disk or a database
  // that refuses writes shows before an upload meets it; false when it could
  // not.
  virtual bool Probe(int64_t nowMs) = 0;
  // The driver's words for the last failure, for the operator's log.
  virtual QString lastError() const = 0;
  virtual StoreFault lastFault() const = 0;
};

// Opens (creating or migrating the schema) the SQLite database in `dataDir`,
// creating the folder; or the error.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenSqliteStore(const QString& dataDir);
// Opens (creating or migrating the schema) the PostgreSQL database at
// "postgresql://user:password@host:port/database?option=value"; or the error.
std::variant<std::unique_ptr<ScoreStore>, QString> OpenPostgresqlStore(const QString& url);

}  // namespace parvek
