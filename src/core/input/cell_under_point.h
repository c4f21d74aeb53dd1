// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which board cell lies under a point of the board surface.
#include <optional>

#include "core/board/board.h"

namespace parvek {

struct LevelState;

// The cell under (x, y), ring cells included; nothing when the point is off
// the board.
std::optional<Cell> CellUnderPoint(const LevelState& level, float x, float y);

}  // namespace parvek
