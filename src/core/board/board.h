// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board every rule works on: an 18 x 13 array of cells, of which a level
// uses `cols` + 2 columns and `rows` + 2 rows (the playable cells inside an
// always empty ring).
#include <array>
#include <cstdint>

namespace parvek {

struct BoardCell {
  bool present = false;  // a tile stands here
  int16_t face = 0;      // the tile's picture, 0 to 41
  int16_t group = 0;     // the match group, 0 to 35
  bool operator==(const BoardCell&) const = default;
};

inline constexpr int kGridColumns = 18;
inline constexpr int kGridRows = 13;
inline constexpr int16_t kFaceCount = 42;
inline constexpr int16_t kGroupCount = 36;

// Indexed [column][row].
using BoardGrid = std::array<std::array<BoardCell, kGridRows>, kGridColumns>;

// The board of the level under way: its cells, the size of its playable area,
// and where the top-left ring cell lies on the board surface.
struct Board {
  BoardGrid grid{};
  int16_t cols = 12;
  int16_t rows = 7;
  float originX = 0;
  float originY = 0;
};

// The board surface a level's board is centred on, and the size of one cell
// on it (a tile's picture fills its cell).
inline constexpr int16_t kBoardSurfaceWidth = 768;
inline constexpr int16_t kCellWidth = 40;
inline constexpr int16_t kCellHeight = 50;

// A point of the board surface, in pixels.
struct SurfacePoint {
  float x, y;
};

// The top-left corner of cell (c, r) on the board surface.
inline SurfacePoint CellTopLeft(const Board& board, float c, float r) {
  return {board.originX + kCellWidth * c, board.originY + kCellHeight * r};
}

// A cell of the board by column and row, ring cells included.
struct Cell {
  int c = 0, r = 0;
  bool operator==(const Cell&) const = default;
};

// Two cells: a joinable pair, or the pair a hint marks.
struct CellPair {
  int c1, r1, c2, r2;
  bool operator==(const CellPair&) const = default;
};

// A point of a path, in cells; it holds whole values.
struct CellPos {
  float x = -1;
  float y = -1;
};

// The last path found: points 1 to segmentCount + 1 are valid.
struct ConnectionPath {
  int16_t segmentCount = 0;
  std::array<CellPos, 4> points{};
};

}  // namespace parvek
