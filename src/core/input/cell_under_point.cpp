// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/cell_under_point.h"

#include "core/game_state.h"
#include "core/support/rounding.h"

namespace parvek {

std::optional<Cell> CellUnderPoint(const LevelState& level, float x, float y) {
  const Board& board = level.board;
  const float dx = x - board.originX;
  const float dy = y - board.originY;
  // Written as !(d > 0) so that zero, negative and NaN offsets all count as off the board,
  // including a point on the board's top or left edge.
  if (!(dx > 0) || !(dy > 0)) return std::nullopt;
  const int c = RoundToInt32(dx) / kCellWidth;
  const int r = RoundToInt32(dy) / kCellHeight;
  // Index 0 and cols + 1 (or rows + 1) are the ring around the tiles; a cell beyond these is off
  // the board.
  if (c > board.cols + 1 || r > board.rows + 1) return std::nullopt;
  return Cell{c, r};
}

}  // namespace parvek
