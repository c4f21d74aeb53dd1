// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a level ends: cleared, without moves, or out of time.
#include <cstdint>

namespace parvek {

struct Game;
struct PlayState;

// Why a life goes and the board is reshuffled: no pair is left, or a player
// asked for it (here, or the partner in a network game).
enum class ReshuffleCause { NoMoves, Command };

void LevelCleared(Game& g);
void NoMovesLeft(Game& g, ReshuffleCause cause = ReshuffleCause::NoMoves);
void TimeUp(Game& g);

// The bonus for a cleared level; `level` is the number after it was raised.
int32_t LevelBonus(int16_t level, int16_t livesLeft, float elapsedMs, float timeLimit, int16_t hintsLeft);

// The final score of a game with two players is the better of the two.
void TakeBetterScore(PlayState& play);

// Offers a finished game's score to the name entry dialog when it beats the
// tenth place of the difficulty's table.
void OfferScore(Game& g);

}  // namespace parvek
