// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One accepted upload, and one row of a leaderboard as it is shown.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/session/vocabulary.h"

namespace parvek {

// A leaderboard is kept for each of the game's difficulties, in their order.
// "easy", "normal", "hard".
QString DifficultyKey(Difficulty d);
// The key in any case ("Normal", "HARD"); nothing for any other text.
std::optional<Difficulty> DifficultyFromText(const QString& text);

struct ScoreEntry {
  QString category;
  QString product;
  QString major;
  QString minor;
  QString name;
  double score = 0;
  QString gender;
  QString ageLabel;
  QString email;
  QString memo;
  Difficulty difficulty = Difficulty::Easy;
  int level = 0;
  int playCount = 0;
  QString gameType;
  // The replay file the upload carried, verified against the figures above;
  // empty for an unverified upload.
  QByteArray replay;

  bool operator==(const ScoreEntry&) const = default;
};

// The same entry uploaded again has the same fingerprint, whoever sends it:
// 32 bytes.
QByteArray Fingerprint(const ScoreEntry& entry);
// What a verified row's replay is downloaded by, in the page's links: made
// from the replay file alone (32 bytes), so that it holds nothing the page
// keeps back. The fingerprint would: it hashes the e-mail, gender, age and
// play count with fields the page shows, and those few values are found
// again from it by trying them all.
QByteArray ReplayKeyOf(const QByteArray& replay);

// The rows a leaderboard shows at most.
inline constexpr int kLeaderboardRows = 100;

// What a leaderboard shows of an entry: never the e-mail, gender or age.
struct LeaderboardRow {
  QString name;
  double score = 0;
  int level = 0;
  QString gameType;
  QString memo;
  int64_t uploadedAtMs = 0;  // since the epoch, UTC
  // ReplayKeyOf its replay when that was verified and is kept; empty for an
  // unverified row.
  QByteArray replayKey;

  bool verified() const { return !replayKey.isEmpty(); }
  bool operator==(const LeaderboardRow&) const = default;
};

// Which rows a leaderboard shows: all, or the verified ones only.
enum class RowFilter { All, Verified };
inline constexpr RowFilter kRowFilters[] = {RowFilter::All, RowFilter::Verified};
// The lists of best rows kept: one for each difficulty and filter, at
// BoardIndex.
inline constexpr size_t kBoards = 6;
inline size_t BoardIndex(Difficulty d, RowFilter filter) {
  return static_cast<size_t>(d) * 2 + (filter == RowFilter::Verified ? 1 : 0);
}

// The row a stored entry shows.
LeaderboardRow RowOf(const ScoreEntry& entry, int64_t uploadedAtMs);

// Puts the newest upload's row among `rows` (the best, highest first), below
// every row of the same score, and keeps at most kLeaderboardRows; its rank
// when it stays.
std::optional<int> PlaceNewest(std::vector<LeaderboardRow>& rows, const LeaderboardRow& row);

}  // namespace parvek
