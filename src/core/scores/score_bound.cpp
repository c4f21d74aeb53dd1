// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/score_bound.h"

#include <algorithm>
#include <array>

#include "core/session/game_session.h"
#include "core/session/outcomes.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// The groups whose pairs draw the lottery, and what its best prizes give.
constexpr std::array<int, 4> kLotteryGroups = {1, 7, 21, 32};
constexpr int kTilesPerGroup = 4;
constexpr double kBestPointsPrize = 2500;
constexpr int kBestLivesPrize = 2;
constexpr int kBestHintsPrize = 3;
constexpr double kBestTimePrizeMs = 7000;
// A pair gives back 2 s, or 4 s in a level's last 10 s.
constexpr double kMostTimeBackPerPairMs = 4000;
constexpr double kPointsPerLifeAtTimeUp = 50;
// In a network game both machines can complete the same pair at once, and
// each then draws its own lottery for it.
constexpr int kDrawsPerLotteryPair = 2;

int LotteryPairs(int tiles) {
  const auto onBoard = std::count_if(kLotteryGroups.begin(), kLotteryGroups.end(),
                                     [tiles](int group) { return group * kTilesPerGroup < tiles; });
  return static_cast<int>(onBoard) * kTilesPerGroup / 2;
}

int16_t Saturated16(int value) { return static_cast<int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX)); }

}  // namespace

double ScoreBound(Difficulty difficulty, int16_t levelReached) {
  if (levelReached < 0 || levelReached > kLastLevelReached) return 0;
  const DifficultyParameters p = ParametersFor(difficulty);
  const int tiles = p.cols * p.rows;
  const int pairs = tiles / 2;
  const int draws = LotteryPairs(tiles) * kDrawsPerLotteryPair;
  const float leastElapsedMs = static_cast<float>(-(pairs * kMostTimeBackPerPairMs + draws * kBestTimePrizeMs));

  double score = 0;
  int lives = p.lives;
  int hints = p.hints;
  // Levels 0 to levelReached are played (the last one only in part, unless
  // every level was cleared); each level played before it was cleared.
  const int lastPlayed = std::min<int>(levelReached, kLastLevelReached - 1);
  for (int level = 0; level <= lastPlayed; ++level) {
    score += static_cast<double>(pairs) * (level + 1) * 10 + draws * kBestPointsPrize;
    lives += draws * kBestLivesPrize;
    hints += draws * kBestHintsPrize;
    if (level + 1 > levelReached) break;
    ++lives;
    ++hints;
    // The game keeps a level's bonus as a 16-bit number.
    score += RoundToInt16(LevelBonus(static_cast<int16_t>(level + 1), Saturated16(lives), leastElapsedMs, p.timeLimit,
                                     Saturated16(hints)));
  }
  return score + lives * kPointsPerLifeAtTimeUp;
}

}  // namespace parvek
