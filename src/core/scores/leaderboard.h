// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leaderboard's rules, apart from its window: which table it opens on,
// which commands it offers, and the texts of its rows.
#include <array>
#include <optional>
#include <string>

#include "core/scores/score_tables.h"
#include "core/session/vocabulary.h"

namespace parvek {

struct Game;
struct ProgramState;

inline constexpr std::array<const char*, kScoreTableCount> kDifficultyItems = {"Easy", "Normal", "Hard"};

// The session's difficulty's table, or the easy table for any other value.
int LeaderboardOpeningItem(Difficulty difficulty);

// The upload is offered only right after a qualifying game, clearing only
// when the upload is not.
struct LeaderboardCommands {
  bool upload = false;
  bool clear = false;
};
// Decides the commands from `scoreQualified`, then clears it: each qualifying
// game allows one upload.
LeaderboardCommands OpenLeaderboardCommands(ProgramState& program);

struct ScoreTableRow {
  std::string place;  // 1 to 10
  std::string score;
  std::string name;
  std::string level;
  std::string gameType;
};

// One row a place; a place with score 0 shows only its number. None when a
// score is not a number: such a table cannot be shown.
std::optional<std::array<ScoreTableRow, kTablePlaces>> LeaderboardRows(const ScoreTable& table);
// The rows of the table of leaderboard item `item`. A table that cannot be
// shown starts every table afresh, saved at once, and none comes back: the
// score file is not trusted any more, and the window owns up to it.
std::optional<std::array<ScoreTableRow, kTablePlaces>> ShowScoreTable(Game& g, int item);

}  // namespace parvek
