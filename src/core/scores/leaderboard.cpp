// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/leaderboard.h"

#include <cmath>

#include "core/game.h"
#include "core/scores/score_file.h"
#include "core/support/number_text.h"

namespace parvek {

// A difficulty with no known index opens on item 0, the easy table.
int LeaderboardOpeningItem(Difficulty difficulty) {
  return static_cast<int>(KnownDifficultyIndex(difficulty).value_or(0));
}

// The flag is read and cleared at once, so opening the leaderboard again after the same game
// offers clearing instead of upload.
LeaderboardCommands OpenLeaderboardCommands(ProgramState& program) {
  const bool qualified = program.scoreQualified;
  program.scoreQualified = false;
  return {qualified, !qualified};
}

std::optional<std::array<ScoreTableRow, kTablePlaces>> LeaderboardRows(const ScoreTable& table) {
  std::array<ScoreTableRow, kTablePlaces> rows;
  for (int place = 0; place < kTablePlaces; ++place) {
    const ScoreRecord& r = table[place];
    // One NaN score rejects the whole table, even when earlier rows were already filled.
    if (std::isnan(r.score)) return std::nullopt;
    ScoreTableRow& row = rows[place];
    row.place = std::to_string(place + 1);
    // A zero score leaves the row's other texts empty, so only the place number shows.
    if (r.score == 0) continue;
    row.score = FloatText(r.score);
    row.name = r.name;
    row.level = std::to_string(r.level);
    row.gameType = r.gameTypeText;
  }
  return rows;
}

std::optional<std::array<ScoreTableRow, kTablePlaces>> ShowScoreTable(Game& g, int item) {
  auto rows = LeaderboardRows(g.scoreTables[item]);
  // Every table is reset, yet the empty result is still returned, so the caller learns this table
  // could not be shown.
  if (!rows) ResetScoreTables(g);
  return rows;
}

}  // namespace parvek
