#include <cmath>

#include "board/rules.h"
#include "game.h"
#include "support/rounding.h"

namespace parvek {

void ClearSelection(Game& g, int16_t group) {
  switch (group) {
    case 1:
      g.firstPick = g.secondPick = CellPos{};
      break;
    case 2:
      g.firstPick2 = g.secondPick2 = CellPos{};
      break;
    case 3:
      g.hintPair = HintPair{};
      break;
    default:
      break;
  }
}

namespace {

// Tile i of a level: four of each face, except that the last eight tiles of a
// hard board are single faces 34 to 41 forming groups 34 and 35.
BoardCell TileEntry(int i) {
  if (i < 136) return {-1, static_cast<int16_t>(i / 4), static_cast<int16_t>(i / 4)};
  return {-1, static_cast<int16_t>(i - 102), static_cast<int16_t>(i / 4)};
}

}  // namespace

void SetupLevel(Game& g) {
  const DifficultyParameters p = ParametersFor(g.session.difficulty);
  g.cols = p.cols;
  g.rows = p.rows;
  const int footprint = (g.cols + 2) * 40 + 6;
  g.boardOriginX = static_cast<float>(RoundToInt32(g.boardSurfaceWidth - footprint) / 2);
  g.boardOriginY = 0;
  g.cursorLeftLimit = 75;
  g.cursorTopLimit = 70;
  g.session.levelRunning = kTrue;
  ClearSelection(g, 1);
  ClearSelection(g, 2);
  ClearSelection(g, 3);

  const int step = static_cast<int>(std::floor(5 * g.random.NextRandom()));
  g.tileFrameStyle() = static_cast<int16_t>((step + g.tileFrameStyle() + 1) % 6);
  g.player2FrameStyle = static_cast<int16_t>((g.tileFrameStyle() + 1) % 6);
  g.hintFrameStyle = static_cast<int16_t>((g.tileFrameStyle() + 2) % 6);

  g.session.tilesLeft = static_cast<int16_t>(g.rows * g.cols);
  int next = 0;
  for (int r = 0; r <= g.rows + 1; ++r) {
    for (int c = 0; c <= g.cols + 1; ++c) {
      const bool ring = r == 0 || c == 0 || r == g.rows + 1 || c == g.cols + 1;
      g.grid[c][r] = ring ? BoardCell{} : TileEntry(next++);
    }
  }
  g.screen.PrepareLevelBackground();
}

}  // namespace parvek
