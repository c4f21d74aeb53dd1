#pragma once
// Which board cell lies under a point of the board surface.
#include <optional>

namespace parvek {

struct Game;

struct CellIndex {
  int c, r;
};

// The cell under (x, y), ring cells included; nothing when the point is off
// the board.
std::optional<CellIndex> CellUnderPoint(const Game& g, float x, float y);

}  // namespace parvek
