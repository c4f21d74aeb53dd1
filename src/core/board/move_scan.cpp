// The move scan: every pair of tiles of one group, in scan order (row by row
// from the top, left to right), is tried with the path rule.
#include "board/rules.h"
#include "game.h"

namespace parvek {
namespace {

// Calls `take(c1, r1, c2, r2)` for each joinable pair in scan order until it
// returns true; returns whether one did. FindPath records each pair's path.
template <typename Take>
bool ScanJoinablePairs(Game& g, Take take) {
  const int width = g.cols + 2;
  const int last = (g.rows + 2) * width;
  for (int n = 0; n < last; ++n) {
    const int c1 = n % width, r1 = n / width;
    const BoardCell& first = g.grid[c1][r1];
    if (first.present != -1) continue;
    for (int m = n + 1; m < last; ++m) {
      const int c2 = m % width, r2 = m / width;
      const BoardCell& second = g.grid[c2][r2];
      if (second.present == -1 && second.group == first.group && FindPath(g, c1, r1, c2, r2) &&
          take(c1, r1, c2, r2))
        return true;
    }
  }
  return false;
}

}  // namespace

int16_t HasAnyMove(Game& g) {
  return ScanJoinablePairs(g, [](int, int, int, int) { return true; }) ? kTrue : kFalse;
}

std::optional<CellPair> FindHintPair(Game& g) {
  const float shownColumn = g.hintPair.x1;
  std::optional<CellPair> found;
  ScanJoinablePairs(g, [&](int c1, int r1, int c2, int r2) {
    if (shownColumn == static_cast<float>(c1) || shownColumn == static_cast<float>(c2)) return false;
    found = CellPair{c1, r1, c2, r2};
    return true;
  });
  return found;
}

}  // namespace parvek
