#pragma once
// The centre of a board cell on the board surface: where a press chooses it.
#include "game.h"

namespace parvek {

inline float CellCentreX(const Game& g, int c) { return g.boardOriginX + 40.0f * static_cast<float>(c) + 20.0f; }
inline float CellCentreY(const Game& g, int r) { return g.boardOriginY + 50.0f * static_cast<float>(r) + 25.0f; }

}  // namespace parvek
