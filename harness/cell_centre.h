// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The centre of a board cell on the board surface: where a press chooses it.
#include "core/game.h"

namespace parvek {

inline float CellCentreX(const Game& g, int c) {
  return CellTopLeft(g.board, static_cast<float>(c), 0).x + kCellWidth / 2;
}
inline float CellCentreY(const Game& g, int r) {
  return CellTopLeft(g.board, 0, static_cast<float>(r)).y + kCellHeight / 2;
}

}  // namespace parvek
