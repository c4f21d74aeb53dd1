// SPDX-License-Identifier: GPL-3.0-or-later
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
void CompactColumns(Board& board, int fromCol, int toCol, int fromRow, int toRow, Toward toward) {
  for (int c = fromCol; c <= toCol; ++c) CompactSegment(board.grid, c, fromRow, 0, 1, toRow - fromRow + 1, toward);
}

// Compacts columns `fromCol`..`toCol` of every row toward the left or right.
void CompactRows(Board& board, int fromRow, int toRow, int fromCol, int toCol, Toward toward) {
  for (int r = fromRow; r <= toRow; ++r) CompactSegment(board.grid, fromCol, r, 1, 0, toCol - fromCol + 1, toward);
}

void ShiftDown(Board& board) { CompactColumns(board, 1, board.cols, 1, board.rows, Toward::End); }

void ShiftLeft(Board& board) { CompactRows(board, 1, board.rows, 1, board.cols, Toward::Start); }

Toward Opposite(Toward toward) { return toward == Toward::Start ? Toward::End : Toward::Start; }

// The upper half of every column toward `upper`, the lower half the other
// way: apart toward the edges, or together toward the middle.
void ShiftHalvesVertical(Board& board, Toward upper) {
  const int h = board.rows / 2;
  CompactColumns(board, 1, board.cols, 1, h, upper);
  CompactColumns(board, 1, board.cols, h + 1, board.rows, Opposite(upper));
}

// The left half of every row toward `left`, the right half the other way.
void ShiftHalvesHorizontal(Board& board, Toward left) {
  const int w = board.cols / 2;
  CompactRows(board, 1, board.rows, 1, w, left);
  CompactRows(board, 1, board.rows, w + 1, board.cols, Opposite(left));
}

void ShiftApartVertical(Board& board) { ShiftHalvesVertical(board, Toward::Start); }
void ShiftApartHorizontal(Board& board) { ShiftHalvesHorizontal(board, Toward::Start); }
void ShiftTogetherVertical(Board& board) { ShiftHalvesVertical(board, Toward::End); }
void ShiftTogetherHorizontal(Board& board) { ShiftHalvesHorizontal(board, Toward::End); }

void ShiftRowsOpposite(Board& board) {
  const int h = board.rows / 2;
  CompactRows(board, 1, h, 1, board.cols, Toward::Start);
  CompactRows(board, h + 1, board.rows, 1, board.cols, Toward::End);
}

void ShiftColumnsOpposite(Board& board) {
  const int w = board.cols / 2;
  CompactColumns(board, 1, w, 1, board.rows, Toward::End);
  CompactColumns(board, w + 1, board.cols, 1, board.rows, Toward::Start);
}

}  // namespace

void ApplyLevelShift(Board& board, int16_t level) {
  switch (level) {
    case 1: ShiftDown(board); break;
    case 2: ShiftLeft(board); break;
    case 3: ShiftApartVertical(board); break;
    case 4: ShiftApartHorizontal(board); break;
    case 5: ShiftTogetherVertical(board); break;
    case 6: ShiftTogetherHorizontal(board); break;
    case 7: ShiftRowsOpposite(board); break;
    case 8: ShiftColumnsOpposite(board); break;
    case 9:
      ShiftApartHorizontal(board);
      ShiftApartVertical(board);
      break;
    case 10:
      ShiftTogetherHorizontal(board);
      ShiftTogetherVertical(board);
      break;
    default: break;
  }
}

}  // namespace parvek
