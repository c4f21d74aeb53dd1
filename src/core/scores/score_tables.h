#pragma once
// The local score tables: ten places for each of the three difficulties,
// best first.
#include <array>

#include "session/game_session.h"

namespace parvek {

inline constexpr int kTablePlaces = 10;
using ScoreTable = std::array<ScoreRecord, kTablePlaces>;
using ScoreTables = std::array<ScoreTable, 3>;

}  // namespace parvek
