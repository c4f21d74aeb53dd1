// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header of a game's replay: this program's version and what the game in
// `g` came to (difficulty, type, level reached, scores).
#include <cstdint>

#include "core/replay/replay_file.h"

namespace parvek {

struct Game;

// `date` in seconds since 1970.
ReplayHeader FiguresOf(const Game& g, int64_t date);

}  // namespace parvek
