// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board rules: level set-up, dealing and shuffling, the path rule, the
// move scan and hints, match resolution and the level shift patterns.
#include <cstdint>
#include <optional>

#include "core/board/board.h"

namespace parvek {

struct Game;
struct LevelState;

// Sizes and places the board for the session's difficulty, picks the level's
// frame styles, lays the sorted tiles and prepares the background.
void SetupLevel(Game& g);
// What ClearSelection clears: one player's choices, or the hint's marks.
enum class Selection { Player1, Player2, Hint };
void ClearSelection(LevelState& level, Selection selection);

// Permutes the tiles on the board in place; empty cells stay empty.
void ShuffleBoard(Game& g);
// SetupLevel, then shuffles (yielding after each) until a move exists.
void DealLevel(Game& g);
// Shuffles (yielding after each) until a move exists or the board is empty.
void ReshuffleUntilPlayable(Game& g);

// The path that joins the two tiles, or nothing when they cannot be joined.
std::optional<ConnectionPath> FindPath(const Board& board, int x1, int y1, int x2, int y2);
std::optional<ConnectionPath> FindPathSameColumn(const Board& board, int x, int a, int b);
std::optional<ConnectionPath> FindPathSameRow(const Board& board, int y, int a, int b);
std::optional<ConnectionPath> FindPathFalling(const Board& board, int xL, int yL, int xR, int yR);
std::optional<ConnectionPath> FindPathRising(const Board& board, int xL, int yL, int xR, int yR);

// Whether some pair of one group can be joined.
bool HasAnyMove(const LevelState& level);

// The first joinable pair in scan order that does not touch the column of the
// first cell of the hint now shown.
std::optional<CellPair> FindHintPair(const LevelState& level);

// Resolves player 1's, then player 2's, finished pair of choices.
void ResolvePicks(Game& g);

void ApplyLevelShift(Board& board, int16_t level);

}  // namespace parvek
