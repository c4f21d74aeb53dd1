#pragma once
// The board rules: level set-up, dealing and shuffling, the path rule, the
// move scan and hints, match resolution and the level shift patterns.
#include <cstdint>
#include <optional>

#include "board/board.h"

namespace parvek {

struct Game;

// Sizes and places the board for the session's difficulty, picks the level's
// frame styles, lays the sorted tiles and prepares the background.
void SetupLevel(Game& g);
// Group 1: player 1's choices; 2: player 2's choices; 3: the hint.
void ClearSelection(Game& g, int16_t group);

// Permutes the tiles on the board in place; empty cells stay empty.
void ShuffleBoard(Game& g);
// SetupLevel, then shuffles (yielding after each) until a move exists.
void DealLevel(Game& g);
// Shuffles (yielding after each) until a move exists or the board is empty.
void ReshuffleUntilPlayable(Game& g);

// -1 and ConnectionPath set when the two tiles can be joined, else 0.
int16_t FindPath(Game& g, int x1, int y1, int x2, int y2);
int16_t FindPathSameColumn(Game& g, int x, int a, int b);
int16_t FindPathSameRow(Game& g, int y, int a, int b);
int16_t FindPathFalling(Game& g, int xL, int yL, int xR, int yR);
int16_t FindPathRising(Game& g, int xL, int yL, int xR, int yR);

// -1 when some pair of one group can be joined, else 0.
int16_t HasAnyMove(Game& g);

struct CellPair {
  int c1, r1, c2, r2;
};
// The first joinable pair in scan order that does not touch the column of the
// first cell of the hint now shown.
std::optional<CellPair> FindHintPair(Game& g);

// Resolves player 1's, then player 2's, finished pair of choices.
void ResolvePicks(Game& g);

void ApplyLevelShift(Game& g, int16_t level);

}  // namespace parvek
