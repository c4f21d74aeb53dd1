#pragma once
// The board every rule works on: an 18 x 13 array of cells, of which a level
// uses `cols` + 2 columns and `rows` + 2 rows (the playable cells inside an
// always empty ring).
#include <array>
#include <cstdint>

namespace parvek {

struct BoardCell {
  int16_t present = 0;  // -1 when a tile stands here, 0 when the cell is empty
  int16_t face = 0;     // the tile's picture, 0 to 41
  int16_t group = 0;    // the match group, 0 to 35
  bool operator==(const BoardCell&) const = default;
};

inline constexpr int kGridColumns = 18;
inline constexpr int kGridRows = 13;
inline constexpr int16_t kFaceCount = 42;
inline constexpr int16_t kGroupCount = 36;

// Indexed [column][row].
using BoardGrid = std::array<std::array<BoardCell, kGridRows>, kGridColumns>;

// A chosen cell; coordinates hold whole values, -1 when nothing is chosen.
struct CellPos {
  float x = -1;
  float y = -1;
};

// The two cells marked by a hint; all four -1 when no hint is shown.
struct HintPair {
  float x1 = -1, y1 = -1, x2 = -1, y2 = -1;
};

// The last path found: points 1 to segmentCount + 1 are valid.
struct ConnectionPath {
  int16_t segmentCount = 0;
  std::array<CellPos, 4> points{};
};

}  // namespace parvek
