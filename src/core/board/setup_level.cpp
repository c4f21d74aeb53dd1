// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/support/rounding.h"

namespace parvek {

// Each case resets only its own fields: both picks of one player, or the hint's pair.
void ClearSelection(LevelState& level, Selection selection) {
  switch (selection) {
    case Selection::Player1:
      level.firstPick = level.secondPick = std::nullopt;
      break;
    case Selection::Player2:
      level.firstPick2 = level.secondPick2 = std::nullopt;
      break;
    case Selection::Hint:
      level.hintPair.reset();
      break;
  }
}

namespace {

// Tile i of a level: four of each face, except that the last eight tiles of a
// hard board are single faces 34 to 41 forming groups 34 and 35.
BoardCell TileEntry(int i) {
  // Below 136, face and group are both i / 4: i = 0 to 3 give face 0, and i = 135 gives face 33.
  if (i < 136) return {true, static_cast<int16_t>(i / 4), static_cast<int16_t>(i / 4)};
  return {true, static_cast<int16_t>(i - 102), static_cast<int16_t>(i / 4)};
}

}  // namespace

void SetupLevel(Game& g) {
  const DifficultyParameters p = ParametersFor(g.session.difficulty);
  g.board.cols = p.cols;
  g.board.rows = p.rows;
  const int footprint = (g.board.cols + 2) * kCellWidth + 6;
  // The footprint is the board with its ring plus 6; halving the width left over centres the board
  // horizontally.
  g.board.originX = static_cast<float>(RoundToInt32(kBoardSurfaceWidth - footprint) / 2);
  g.board.originY = 0;
  g.session.levelRunning = true;
  ClearSelection(g, Selection::Player1);
  ClearSelection(g, Selection::Player2);
  ClearSelection(g, Selection::Hint);

  const int step = static_cast<int>(std::floor(5 * g.random.NextRandom()));
  // Adding step + 1 (1 to 5 for draws below 1) modulo 6 always moves player 1 off the previous
  // style. Player 2 and the hint take the next two, so all three differ. Style 4 with step 3 gives
  // 2, 3 and 4.
  g.player1.tileFrameStyle = static_cast<int16_t>((step + g.player1.tileFrameStyle + 1) % 6);
  g.player2FrameStyle = static_cast<int16_t>((g.player1.tileFrameStyle + 1) % 6);
  g.hintFrameStyle = static_cast<int16_t>((g.player1.tileFrameStyle + 2) % 6);

  g.session.tilesLeft = static_cast<int16_t>(g.board.rows * g.board.cols);
  int next = 0;
  for (int r = 0; r <= g.board.rows + 1; ++r) {
    for (int c = 0; c <= g.board.cols + 1; ++c) {
      const bool ring = r == 0 || c == 0 || r == g.board.rows + 1 || c == g.board.cols + 1;
      // The ring is emptied and the playable cells take entries in scan order, so the tiles lie
      // sorted.
      g.board.grid[c][r] = ring ? BoardCell{} : TileEntry(next++);
    }
  }
  g.boardView.PrepareLevelBackground();
}

}  // namespace parvek
