// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game driver: plays one game, level after level, until it is over.
#include <cstdint>

#include "core/session/vocabulary.h"

namespace parvek {

struct Game;
struct PlayState;

// Plays a game of `gameType` with the difficulty already set; returns when it
// is over. A value outside the three plays a single player's game.
void RunGame(Game& g, GameType gameType);

// The Easy, Normal and Hard commands of single play and of two players on one
// machine: sets the difficulty, counts the game and runs it. While a game runs
// it changes nothing.
void StartLocalGame(Game& g, Difficulty difficulty, GameType gameType);

// The difficulty the next game is played at.
void SetDifficulty(PlayState& play, Difficulty difficulty);

}  // namespace parvek
