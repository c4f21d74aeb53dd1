// The path rule: two tiles join when a line of at most three straight
// segments runs between them through empty cells only (the ring included).
// Shapes and positions are tried in a fixed order and the first clear one is
// recorded; it is the path the player sees drawn.
#include <algorithm>
#include <utility>

#include "board/rules.h"
#include "game.h"

namespace parvek {
namespace {

// Counts the tiles along a candidate's segments, ends included. The candidate
// is clear when exactly the two tiles being joined were counted; counting
// stops as soon as a third tile shows the candidate blocked.
class ClearCount {
 public:
  explicit ClearCount(const BoardGrid& grid) : grid_(grid) {}

  ClearCount& Row(int y, int x1, int x2) {
    if (x1 > x2) std::swap(x1, x2);
    for (int x = x1; x <= x2 && count_ <= 2; ++x) count_ += grid_[x][y].present == -1;
    return *this;
  }
  ClearCount& Column(int x, int y1, int y2) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2 && count_ <= 2; ++y) count_ += grid_[x][y].present == -1;
    return *this;
  }
  bool Clear() const { return count_ == 2; }

 private:
  const BoardGrid& grid_;
  int count_ = 0;
};

// Middle segment in column v: (xL, yL) (v, yL) (v, yR) (xR, yR).
bool ClearViaColumn(const BoardGrid& grid, int xL, int yL, int v, int xR, int yR) {
  return ClearCount(grid).Row(yL, xL, v).Column(v, yL, yR).Row(yR, v, xR).Clear();
}

// Middle segment in row v: (xL, yL) (xL, v) (xR, v) (xR, yR).
bool ClearViaRow(const BoardGrid& grid, int xL, int yL, int v, int xR, int yR) {
  return ClearCount(grid).Column(xL, yL, v).Row(v, xL, xR).Column(xR, v, yR).Clear();
}

int16_t Found(Game& g, std::initializer_list<CellPos> points) {
  g.connectionPath.segmentCount = static_cast<int16_t>(points.size() - 1);
  std::copy(points.begin(), points.end(), g.connectionPath.points.begin());
  return kTrue;
}

CellPos At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

int16_t FoundViaColumn(Game& g, int xL, int yL, int v, int xR, int yR) {
  return Found(g, {At(xL, yL), At(v, yL), At(v, yR), At(xR, yR)});
}

int16_t FoundViaRow(Game& g, int xL, int yL, int v, int xR, int yR) {
  return Found(g, {At(xL, yL), At(xL, v), At(xR, v), At(xR, yR)});
}

// The shared sequence of the two diagonal cases; top and bottom are the
// smaller and larger of the two rows.
int16_t FindPathDiagonal(Game& g, int xL, int yL, int xR, int yR) {
  const BoardGrid& grid = g.grid;
  const int top = std::min(yL, yR);
  const int bottom = std::max(yL, yR);
  if (ClearCount(grid).Row(yL, xL, xR).Column(xR, yL, yR).Clear())
    return Found(g, {At(xL, yL), At(xR, yL), At(xR, yR)});
  if (ClearCount(grid).Column(xL, yL, yR).Row(yR, xL, xR).Clear())
    return Found(g, {At(xL, yL), At(xL, yR), At(xR, yR)});
  for (int v = xL + 1; v <= xR - 1; ++v)
    if (ClearViaColumn(grid, xL, yL, v, xR, yR)) return FoundViaColumn(g, xL, yL, v, xR, yR);
  for (int v = top + 1; v <= bottom - 1; ++v)
    if (ClearViaRow(grid, xL, yL, v, xR, yR)) return FoundViaRow(g, xL, yL, v, xR, yR);
  for (int v = top - 1; v >= 0; --v)
    if (ClearViaRow(grid, xL, yL, v, xR, yR)) return FoundViaRow(g, xL, yL, v, xR, yR);
  for (int v = bottom + 1; v <= g.rows + 1; ++v)
    if (ClearViaRow(grid, xL, yL, v, xR, yR)) return FoundViaRow(g, xL, yL, v, xR, yR);
  for (int v = xL - 1; v >= 0; --v)
    if (ClearViaColumn(grid, xL, yL, v, xR, yR)) return FoundViaColumn(g, xL, yL, v, xR, yR);
  for (int v = xR + 1; v <= g.cols + 1; ++v)
    if (ClearViaColumn(grid, xL, yL, v, xR, yR)) return FoundViaColumn(g, xL, yL, v, xR, yR);
  return kFalse;
}

}  // namespace

int16_t FindPathSameColumn(Game& g, int x, int a, int b) {
  if (ClearCount(g.grid).Column(x, a, b).Clear()) return Found(g, {At(x, a), At(x, b)});
  for (int v = x - 1; v >= 0; --v)
    if (ClearViaColumn(g.grid, x, a, v, x, b)) return FoundViaColumn(g, x, a, v, x, b);
  for (int v = x + 1; v <= g.cols + 1; ++v)
    if (ClearViaColumn(g.grid, x, a, v, x, b)) return FoundViaColumn(g, x, a, v, x, b);
  return kFalse;
}

int16_t FindPathSameRow(Game& g, int y, int a, int b) {
  if (ClearCount(g.grid).Row(y, a, b).Clear()) return Found(g, {At(a, y), At(b, y)});
  for (int v = y - 1; v >= 0; --v)
    if (ClearViaRow(g.grid, a, y, v, b, y)) return FoundViaRow(g, a, y, v, b, y);
  for (int v = y + 1; v <= g.rows + 1; ++v)
    if (ClearViaRow(g.grid, a, y, v, b, y)) return FoundViaRow(g, a, y, v, b, y);
  return kFalse;
}

int16_t FindPathFalling(Game& g, int xL, int yL, int xR, int yR) { return FindPathDiagonal(g, xL, yL, xR, yR); }

int16_t FindPathRising(Game& g, int xL, int yL, int xR, int yR) { return FindPathDiagonal(g, xL, yL, xR, yR); }

int16_t FindPath(Game& g, int x1, int y1, int x2, int y2) {
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x1 == x2) return FindPathSameColumn(g, x1, std::min(y1, y2), std::max(y1, y2));
  if (y1 == y2) return FindPathSameRow(g, y1, x1, x2);
  if (y1 < y2) return FindPathFalling(g, x1, y1, x2, y2);
  return FindPathRising(g, x1, y1, x2, y2);
}

}  // namespace parvek
