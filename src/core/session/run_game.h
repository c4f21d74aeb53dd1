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

// Sets the session's difficulty from an index 0 to 2 (the wire's and the
// board script's); any other index changes nothing and returns false.
bool SetDifficulty(PlayState& play, int16_t difficultyIndex);

}  // namespace parvek
