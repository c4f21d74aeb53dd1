#include "core/scores/leaderboard.h"

#include <cmath>

#include "core/game.h"
#include "core/scores/score_file.h"
#include "core/support/number_text.h"

namespace parvek {

int LeaderboardOpeningItem(int16_t difficultyIndex) {
  return difficultyIndex >= 0 && difficultyIndex < kScoreTableCount ? difficultyIndex : 0;
}

LeaderboardCommands OpenLeaderboardCommands(Game& g) {
  const bool qualified = g.scoreQualified;
  g.scoreQualified = false;
  return {qualified, !qualified};
}

std::optional<std::array<LeaderboardRow, kTablePlaces>> LeaderboardRows(const ScoreTable& table) {
  std::array<LeaderboardRow, kTablePlaces> rows;
  for (int place = 0; place < kTablePlaces; ++place) {
    const ScoreRecord& r = table[place];
    if (std::isnan(r.score)) return std::nullopt;
    LeaderboardRow& row = rows[place];
    row.place = std::to_string(place + 1);
    if (r.score == 0) continue;
    row.score = FloatText(r.score);
    row.name = r.name;
    row.level = std::to_string(r.level);
    row.gameType = r.gameTypeText;
  }
  return rows;
}

std::optional<std::array<LeaderboardRow, kTablePlaces>> ShowScoreTable(Game& g, int item) {
  auto rows = LeaderboardRows(g.scoreTables[item]);
  if (!rows) ResetScoreTables(g);
  return rows;
}

}  // namespace parvek
