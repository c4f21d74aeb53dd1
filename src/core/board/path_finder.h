// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The path rule over one board position. Counting the tiles along a segment
// takes constant time from per-row and per-column prefix counts, so a move
// scan that tries hundreds of pairs builds the counts once.
#include <array>
#include <cstdint>
#include <optional>

#include "core/board/board.h"

namespace parvek {

// Each search answers the first clear path, or nothing.
class PathFinder {
 public:
  // Reads the board as it stands; build a new one after the board changes.
  explicit PathFinder(const Board& board);

  std::optional<ConnectionPath> Find(int x1, int y1, int x2, int y2) const;
  std::optional<ConnectionPath> SameColumn(int x, int a, int b) const;
  std::optional<ConnectionPath> SameRow(int y, int a, int b) const;
  std::optional<ConnectionPath> Diagonal(int xL, int yL, int xR, int yR) const;

 private:
  int RowCount(int y, int x1, int x2) const;
  int ColumnCount(int x, int y1, int y2) const;
  bool ClearViaColumn(int xL, int yL, int v, int xR, int yR) const;
  bool ClearViaRow(int xL, int yL, int v, int xR, int yR) const;

  // The playable area's size; a path may also run through the ring around it.
  int16_t cols_;
  int16_t rows_;
  // rowPrefix_[y][x]: tiles in row y left of column x; columnPrefix_[x][y]:
  // tiles in column x above row y.
  std::array<std::array<uint8_t, kGridColumns + 1>, kGridRows> rowPrefix_;
  std::array<std::array<uint8_t, kGridRows + 1>, kGridColumns> columnPrefix_;
};

}  // namespace parvek
