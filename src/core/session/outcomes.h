#pragma once
// How a level ends: cleared, without moves, or out of time.
#include <cstdint>

namespace parvek {

struct Game;

void LevelCleared(Game& g);
void NoMovesLeft(Game& g);
void TimeUp(Game& g);

// The bonus for a cleared level; `level` is the number after it was raised.
int32_t LevelBonus(int16_t level, int16_t livesLeft, float elapsedMs, float timeLimit, int16_t hintsLeft);

// Offers a finished game's score to the name entry dialog when it beats the
// tenth place of the difficulty's table.
void OfferScore(Game& g);

}  // namespace parvek
