#include "core/input/cell_under_point.h"

#include "core/game.h"
#include "core/support/rounding.h"

namespace parvek {

std::optional<CellIndex> CellUnderPoint(const Game& g, float x, float y) {
  const float dx = x - g.board.originX;
  const float dy = y - g.board.originY;
  if (!(dx > 0) || !(dy > 0)) return std::nullopt;
  const int c = RoundToInt32(dx) / kCellWidth;
  const int r = RoundToInt32(dy) / kCellHeight;
  if (c > g.board.cols + 1 || r > g.board.rows + 1) return std::nullopt;
  return CellIndex{c, r};
}

}  // namespace parvek
