// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/game_session.h"

namespace parvek {

// The values follow DifficultyParameters' order (cols, rows, timeLimit, hints, lives); easy, for
// example, gets a 12 by 7 board.
DifficultyParameters ParametersFor(Difficulty difficulty) {
  if (difficulty == Difficulty::Normal) return {14, 8, 200, 6, 3};
  if (difficulty == Difficulty::Hard) return {16, 9, 240, 8, 4};
  return {12, 7, 200, 4, 2};
}

}  // namespace parvek
