// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/figures.h"

#include "core/game.h"

namespace parvek {

// The version, difficulty, type and level come from the build and the session, and both players'
// scores are taken. `date` passes through unchanged.
ReplayHeader FiguresOf(const Game& g, int64_t date) {
  return {.programVersion = PARVEK_VERSION,
          .difficulty = g.session.difficulty,
          .gameType = g.session.gameType,
          .score = g.player1.score,
          .score2 = g.player2.score,
          .level = g.session.level,
          .date = date};
}

}  // namespace parvek
