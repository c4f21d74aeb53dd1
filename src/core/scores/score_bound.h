// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The highest score a game of a difficulty can reach by the end of a level:
// an upper bound that the leaderboard server holds uploads to.
#include <cstdint>
#include <string>

#include "core/session/game_session.h"

namespace parvek {

// The last level number a game can reach: all eleven levels cleared.
inline constexpr int16_t kLastLevelReached = kLevelCount;

// An upper bound of the final score of a game of `difficulty` (any other
// value counts as easy, as the rules do) that
// ended on `levelReached` (0 to 11). Generous: every pair scores, every
// lottery pair draws the best prize twice, every pair gives back the most
// time, and every cleared level pays its bonus with all of that time, lives
// and hints. 0 for a level outside 0 to 11.
double ScoreBound(Difficulty difficulty, int16_t levelReached);

}  // namespace parvek
