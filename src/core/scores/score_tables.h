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

// Where the tables are kept, and whether the last load found the file broken
// (short, or holding what no save writes). A broken load is owned up to when
// the leaderboard next shows a table, which then starts the tables afresh.
struct ScoreFile {
  std::string path;
  bool damaged = false;
};

}  // namespace parvek
