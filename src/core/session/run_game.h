#pragma once
// The game driver: plays one game, level after level, until it is over.
#include <cstdint>

namespace parvek {

struct Game;

// Plays a game of `gameType` (0 single, 1 two players on this machine, 2
// network co-op) with the difficulty already set; returns when it is over.
void RunGame(Game& g, int16_t gameType);

// The Easy, Normal and Hard commands of single play (gameType 0) and of two
// players on one machine (1): sets the difficulty, counts the game and runs it.
// While a game runs it changes nothing.
void StartLocalGame(Game& g, int16_t difficultyIndex, int16_t gameType);

// Sets `difficulty` and `difficultyIndex` from an index 0 to 2; any other
// index changes nothing and returns false.
bool SetDifficulty(Game& g, int16_t difficultyIndex);

}  // namespace parvek
