#pragma once
// The local score tables: ten places for each of the three difficulties,
// best first.
#include <array>
#include <string>

#include "session/game_session.h"

namespace parvek {

inline constexpr int kTablePlaces = 10;
inline constexpr int kScoreTableCount = 3;
using ScoreTable = std::array<ScoreRecord, kTablePlaces>;
using ScoreTables = std::array<ScoreTable, kScoreTableCount>;

// Where the tables are kept, and whether the file is broken: the last load
// found it short or holding what no save writes, and no save has replaced it
// since. The leaderboard owns up to a broken file when it next shows a table,
// and starts the tables afresh.
struct ScoreFile {
  std::string path;
  bool damaged = false;
};

}  // namespace parvek
