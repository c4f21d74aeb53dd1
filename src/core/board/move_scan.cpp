// SPDX-License-Identifier: GPL-3.0-or-later
// The move scan: every pair of tiles of one group, in scan order (row by row
// from the top, left to right), is tried with the path rule.
#include <array>

#include "core/board/path_finder.h"
#include "core/board/rules.h"
#include "core/game_state.h"

namespace parvek {
namespace {

struct Tile {
  int8_t c, r;
  int16_t group;
};

// Calls `take(c1, r1, c2, r2)` for each joinable pair in scan order until it
// returns true; returns whether one did.
template <typename Take>
bool ScanJoinablePairs(const Board& board, Take take) {
  std::array<Tile, kGridColumns * kGridRows> tiles;
  int count = 0;
  for (int r = 0; r <= board.rows + 1; ++r)
    for (int c = 0; c <= board.cols + 1; ++c)
      if (board.grid[c][r].present)
        tiles[count++] = {static_cast<int8_t>(c), static_cast<int8_t>(r), board.grid[c][r].group};
  const PathFinder paths(board);
  for (int i = 0; i < count; ++i) {
    const Tile a = tiles[i];
    for (int j = i + 1; j < count; ++j) {
      const Tile b = tiles[j];
      if (b.group == a.group && paths.Find(a.c, a.r, b.c, b.r) && take(a.c, a.r, b.c, b.r)) return true;
    }
  }
  return false;
}

}  // namespace

bool HasAnyMove(const LevelState& level) {
  return ScanJoinablePairs(level.board, [](int, int, int, int) { return true; });
}

std::optional<CellPair> FindHintPair(const LevelState& level) {
  // The column of the first cell the shown hint marks.
  const std::optional<int> shownColumn = level.hintPair ? std::optional<int>(level.hintPair->c1) : std::nullopt;
  std::optional<CellPair> found;
  ScanJoinablePairs(level.board, [&](int c1, int r1, int c2, int r2) {
    if (shownColumn == c1 || shownColumn == c2) return false;
    found = CellPair{c1, r1, c2, r2};
    return true;
  });
  return found;
}

}  // namespace parvek
