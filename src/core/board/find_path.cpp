// SPDX-License-Identifier: GPL-3.0-or-later
// The path rule: two tiles join when a line of at most three straight
// segments runs between them through empty cells only (the ring included).
// Shapes and positions are tried in a fixed order and the first clear one is
// the answer; it is the path the player sees drawn.
//
// A candidate is clear when the tiles counted along its segments, each with
// both end cells (so corners count twice), are exactly the two being joined.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/board/path_finder.h"
#include "core/board/rules.h"

namespace parvek {
namespace {

CellPos At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

ConnectionPath Found(std::initializer_list<CellPos> points) {
  ConnectionPath path;
  path.segmentCount = static_cast<int16_t>(points.size() - 1);
  std::copy(points.begin(), points.end(), path.points.begin());
  return path;
}

ConnectionPath FoundViaColumn(int xL, int yL, int v, int xR, int yR) {
  return Found({At(xL, yL), At(v, yL), At(v, yR), At(xR, yR)});
}

ConnectionPath FoundViaRow(int xL, int yL, int v, int xR, int yR) {
  return Found({At(xL, yL), At(xL, v), At(xR, v), At(xR, yR)});
}

}  // namespace

PathFinder::PathFinder(const Board& board) : cols_(board.cols), rows_(board.rows) {
  for (int y = 0; y < kGridRows; ++y) {
    rowPrefix_[y][0] = 0;
    for (int x = 0; x < kGridColumns; ++x)
      rowPrefix_[y][x + 1] = static_cast<uint8_t>(rowPrefix_[y][x] + board.grid[x][y].present);
  }
  for (int x = 0; x < kGridColumns; ++x) {
    columnPrefix_[x][0] = 0;
    for (int y = 0; y < kGridRows; ++y)
      columnPrefix_[x][y + 1] = static_cast<uint8_t>(columnPrefix_[x][y] + board.grid[x][y].present);
  }
}

int PathFinder::RowCount(int y, int x1, int x2) const {
  if (x1 > x2) std::swap(x1, x2);
  return rowPrefix_[y][x2 + 1] - rowPrefix_[y][x1];
}

int PathFinder::ColumnCount(int x, int y1, int y2) const {
  if (y1 > y2) std::swap(y1, y2);
  return columnPrefix_[x][y2 + 1] - columnPrefix_[x][y1];
}

// Middle segment in column v: (xL, yL) (v, yL) (v, yR) (xR, yR).
bool PathFinder::ClearViaColumn(int xL, int yL, int v, int xR, int yR) const {
  return RowCount(yL, xL, v) + ColumnCount(v, yL, yR) + RowCount(yR, v, xR) == 2;
}

// Middle segment in row v: (xL, yL) (xL, v) (xR, v) (xR, yR).
bool PathFinder::ClearViaRow(int xL, int yL, int v, int xR, int yR) const {
  return ColumnCount(xL, yL, v) + RowCount(v, xL, xR) + ColumnCount(xR, v, yR) == 2;
}

std::optional<ConnectionPath> PathFinder::SameColumn(int x, int a, int b) const {
  if (ColumnCount(x, a, b) == 2) return Found({At(x, a), At(x, b)});
  for (int v = x - 1; v >= 0; --v)
    if (ClearViaColumn(x, a, v, x, b)) return FoundViaColumn(x, a, v, x, b);
  for (int v = x + 1; v <= cols_ + 1; ++v)
    if (ClearViaColumn(x, a, v, x, b)) return FoundViaColumn(x, a, v, x, b);
  return std::nullopt;
}

std::optional<ConnectionPath> PathFinder::SameRow(int y, int a, int b) const {
  if (RowCount(y, a, b) == 2) return Found({At(a, y), At(b, y)});
  for (int v = y - 1; v >= 0; --v)
    if (ClearViaRow(a, y, v, b, y)) return FoundViaRow(a, y, v, b, y);
  for (int v = y + 1; v <= rows_ + 1; ++v)
    if (ClearViaRow(a, y, v, b, y)) return FoundViaRow(a, y, v, b, y);
  return std::nullopt;
}

// The shared sequence of the falling and rising cases; top and bottom are the
// smaller and larger of the two rows.
std::optional<ConnectionPath> PathFinder::Diagonal(int xL, int yL, int xR, int yR) const {
  const int top = std::min(yL, yR);
  const int bottom = std::max(yL, yR);
  if (RowCount(yL, xL, xR) + ColumnCount(xR, yL, yR) == 2) return Found({At(xL, yL), At(xR, yL), At(xR, yR)});
  if (ColumnCount(xL, yL, yR) + RowCount(yR, xL, xR) == 2) return Found({At(xL, yL), At(xL, yR), At(xR, yR)});
  for (int v = xL + 1; v <= xR - 1; ++v)
    if (ClearViaColumn(xL, yL, v, xR, yR)) return FoundViaColumn(xL, yL, v, xR, yR);
  for (int v = top + 1; v <= bottom - 1; ++v)
    if (ClearViaRow(xL, yL, v, xR, yR)) return FoundViaRow(xL, yL, v, xR, yR);
  for (int v = top - 1; v >= 0; --v)
    if (ClearViaRow(xL, yL, v, xR, yR)) return FoundViaRow(xL, yL, v, xR, yR);
  for (int v = bottom + 1; v <= rows_ + 1; ++v)
    if (ClearViaRow(xL, yL, v, xR, yR)) return FoundViaRow(xL, yL, v, xR, yR);
  for (int v = xL - 1; v >= 0; --v)
    if (ClearViaColumn(xL, yL, v, xR, yR)) return FoundViaColumn(xL, yL, v, xR, yR);
  for (int v = xR + 1; v <= cols_ + 1; ++v)
    if (ClearViaColumn(xL, yL, v, xR, yR)) return FoundViaColumn(xL, yL, v, xR, yR);
  return std::nullopt;
}

std::optional<ConnectionPath> PathFinder::Find(int x1, int y1, int x2, int y2) const {
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x1 == x2) return SameColumn(x1, std::min(y1, y2), std::max(y1, y2));
  if (y1 == y2) return SameRow(y1, x1, x2);
  return Diagonal(x1, y1, x2, y2);
}

std::optional<ConnectionPath> FindPath(const Board& board, int x1, int y1, int x2, int y2) {
  return PathFinder(board).Find(x1, y1, x2, y2);
}
std::optional<ConnectionPath> FindPathSameColumn(const Board& board, int x, int a, int b) {
  return PathFinder(board).SameColumn(x, a, b);
}
std::optional<ConnectionPath> FindPathSameRow(const Board& board, int y, int a, int b) {
  return PathFinder(board).SameRow(y, a, b);
}
// The left cell lies higher on the screen.
std::optional<ConnectionPath> FindPathFalling(const Board& board, int xL, int yL, int xR, int yR) {
  return PathFinder(board).Diagonal(xL, yL, xR, yR);
}
// The left cell lies lower on the screen.
std::optional<ConnectionPath> FindPathRising(const Board& board, int xL, int yL, int xR, int yR) {
  return PathFinder(board).Diagonal(xL, yL, xR, yR);
}

}  // namespace parvek
