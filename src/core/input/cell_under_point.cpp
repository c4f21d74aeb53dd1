#include "input/cell_under_point.h"

#include "game.h"
#include "support/rounding.h"

namespace parvek {

std::optional<CellIndex> CellUnderPoint(const Game& g, float X, float Y) {
  const float dx = X - g.boardOriginX;
  const float dy = Y - g.boardOriginY;
  if (!(dx > 0) || !(dy > 0)) return std::nullopt;
  const int c = RoundToInt32(dx) / 40;
  const int r = RoundToInt32(dy) / 50;
  if (c > g.cols + 1 || r > g.rows + 1) return std::nullopt;
  return CellIndex{c, r};
}

}  // namespace parvek
