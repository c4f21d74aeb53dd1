// Level shift patterns: after every removed pair the remaining tiles slide.
// Each pattern cuts the playable board into segments of columns or rows and
// compacts every segment toward one of its ends, keeping the tiles' order.
#include <array>

#include "core/board/rules.h"
#include "core/game.h"

namespace parvek {
namespace {

enum class Toward { Start, End };

// Compacts the n cells (x, y), (x + dx, y + dy), ... toward one end. A full
// or empty segment is left as it is.
void CompactSegment(BoardGrid& grid, int x, int y, int dx, int dy, int n, Toward toward) {
  std::array<BoardCell, kGridColumns> tiles;
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (grid[x + i * dx][y + i * dy].present) tiles[k++] = grid[x + i * dx][y + i * dy];
  if (k == 0 || k == n) return;
  const int firstTile = toward == Toward::Start ? 0 : n - k;
  for (int i = 0; i < n; ++i) {
    const bool holdsTile = i >= firstTile && i < firstTile + k;
    grid[x + i * dx][y + i * dy] = holdsTile ? tiles[i - firstTile] : BoardCell{};
  }
}

// Compacts rows `fromRow`..`toRow` of every column toward the top or bottom.
void CompactColumns(Game& g, int fromCol, int toCol, int fromRow, int toRow, Toward toward) {
  for (int c = fromCol; c <= toCol; ++c) CompactSegment(g.board.grid, c, fromRow, 0, 1, toRow - fromRow + 1, toward);
}

// Compacts columns `fromCol`..`toCol` of every row toward the left or right.
void CompactRows(Game& g, int fromRow, int toRow, int fromCol, int toCol, Toward toward) {
  for (int r = fromRow; r <= toRow; ++r) CompactSegment(g.board.grid, fromCol, r, 1, 0, toCol - fromCol + 1, toward);
}

void ShiftDown(Game& g) { CompactColumns(g, 1, g.board.cols, 1, g.board.rows, Toward::End); }

void ShiftLeft(Game& g) { CompactRows(g, 1, g.board.rows, 1, g.board.cols, Toward::Start); }

void ShiftApartVertical(Game& g) {
  const int h = g.board.rows / 2;
  CompactColumns(g, 1, g.board.cols, 1, h, Toward::Start);
  CompactColumns(g, 1, g.board.cols, h + 1, g.board.rows, Toward::End);
}

void ShiftApartHorizontal(Game& g) {
  const int w = g.board.cols / 2;
  CompactRows(g, 1, g.board.rows, 1, w, Toward::Start);
  CompactRows(g, 1, g.board.rows, w + 1, g.board.cols, Toward::End);
}

void ShiftTogetherVertical(Game& g) {
  const int h = g.board.rows / 2;
  CompactColumns(g, 1, g.board.cols, 1, h, Toward::End);
  CompactColumns(g, 1, g.board.cols, h + 1, g.board.rows, Toward::Start);
}

void ShiftTogetherHorizontal(Game& g) {
  const int w = g.board.cols / 2;
  CompactRows(g, 1, g.board.rows, 1, w, Toward::End);
  CompactRows(g, 1, g.board.rows, w + 1, g.board.cols, Toward::Start);
}

void ShiftRowsOpposite(Game& g) {
  const int h = g.board.rows / 2;
  CompactRows(g, 1, h, 1, g.board.cols, Toward::Start);
  CompactRows(g, h + 1, g.board.rows, 1, g.board.cols, Toward::End);
}

void ShiftColumnsOpposite(Game& g) {
  const int w = g.board.cols / 2;
  CompactColumns(g, 1, w, 1, g.board.rows, Toward::End);
  CompactColumns(g, w + 1, g.board.cols, 1, g.board.rows, Toward::Start);
}

}  // namespace

void ApplyLevelShift(Game& g, int16_t level) {
  switch (level) {
    case 1: ShiftDown(g); break;
    case 2: ShiftLeft(g); break;
    case 3: ShiftApartVertical(g); break;
    case 4: ShiftApartHorizontal(g); break;
    case 5: ShiftTogetherVertical(g); break;
    case 6: ShiftTogetherHorizontal(g); break;
    case 7: ShiftRowsOpposite(g); break;
    case 8: ShiftColumnsOpposite(g); break;
    case 9:
      ShiftApartHorizontal(g);
      ShiftApartVertical(g);
      break;
    case 10:
      ShiftTogetherHorizontal(g);
      ShiftTogetherVertical(g);
      break;
    default: break;
  }
}

}  // namespace parvek
