// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "core/board/rules.h"
#include "core/game.h"

namespace parvek {
namespace {

constexpr int kShufflePasses = 13;
constexpr int kRedrawLimit = 10000;

int DrawIndex(Game& g, int n) {
  return static_cast<int>(std::floor(static_cast<float>(n) * g.random.NextRandom()));
}

}  // namespace

void ShuffleBoard(Game& g) {
  std::array<BoardCell, kGridColumns * kGridRows> list{};
  int n = 0;
  for (int r = 0; r <= g.board.rows + 1; ++r)
    for (int c = 0; c <= g.board.cols + 1; ++c)
      if (g.board.grid[c][r].present) list[n++] = g.board.grid[c][r];

  // With fewer than two tiles there is nothing to permute, and the swap loop
  // below could never draw two different indexes.
  if (n >= 2) {
    int redraws = 0;
    const int swaps = g.board.rows * g.board.cols;
    for (int pass = 0; pass < kShufflePasses; ++pass) {
      for (int s = 0; s < swaps; ++s) {
        const int a = DrawIndex(g, n);
        int b = DrawIndex(g, n);
        while (b == a) {
          b = DrawIndex(g, n);
          if (redraws > kRedrawLimit) {
            g.dialogs.ShowMessageBox(g.texts.Tr("洗牌時出現不明的錯誤."), "Parvek", MessageIcon::Exclamation);
            g.programExit.EndProgram();
            return;
          }
          ++redraws;
        }
        std::swap(list[a], list[b]);
      }
    }
    int next = 0;
    for (int r = 0; r <= g.board.rows + 1; ++r)
      for (int c = 0; c <= g.board.cols + 1; ++c)
        if (g.board.grid[c][r].present) g.board.grid[c][r] = list[next++];
  }
  ClearSelection(g, Selection::Player1);
  ClearSelection(g, Selection::Player2);
  ClearSelection(g, Selection::Hint);
}

namespace {

// Whether some two tiles share a group: without such a pair no shuffle can
// ever give a move (a board received from a partner can be like that).
bool HasTwoOfAGroup(const Game& g) {
  std::array<int, kGroupCount> seen{};
  for (int r = 1; r <= g.board.rows; ++r)
    for (int c = 1; c <= g.board.cols; ++c) {
      const BoardCell& cell = g.board.grid[c][r];
      if (cell.present && cell.group >= 0 && cell.group < kGroupCount && ++seen[cell.group] == 2) return true;
    }
  return false;
}

}  // namespace

void ReshuffleUntilPlayable(Game& g) {
  do {
    ShuffleBoard(g);
    g.loop.YieldOnce();
  } while (g.session.tilesLeft > 0 && HasTwoOfAGroup(g) && !HasAnyMove(g));
}

void DealLevel(Game& g) {
  SetupLevel(g);
  ReshuffleUntilPlayable(g);
}

}  // namespace parvek
