// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local score tables: ten places for each of the three difficulties,
// best first.
#include <array>
#include <string>

#include "core/session/game_session.h"
#include "core/session/vocabulary.h"

namespace parvek {

inline constexpr int kTablePlaces = 10;
inline constexpr int kScoreTableCount = 3;
using ScoreTable = std::array<ScoreRecord, kTablePlaces>;
using ScoreTables = std::array<ScoreTable, kScoreTableCount>;
// One table for each difficulty.
static_assert(kScoreTableCount == kDifficulties.size());

// An unused place, as a new score file holds it.
inline ScoreRecord EmptyScoreRecord() {
  ScoreRecord r;
  r.gender = kNoChoiceWord;
  return r;
}

// Where the tables are kept.
struct ScoreFile {
  std::string path;
};

}  // namespace parvek
