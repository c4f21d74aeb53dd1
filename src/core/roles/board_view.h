// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board surface shows: the board, a matched pair's path over it,
// the whole-screen pictures, and the level's picture under the tiles.
namespace parvek {

class BoardView {
 public:
  virtual ~BoardView() = default;
  virtual void DrawMjCard() = 0;
  // Shows the connection path over the board; the path stands, and the board
  // takes no presses, until DrawMjCard draws the board again. Only draws: how
  // long the path is shown is the core's to wait.
  virtual void Draw_Line() = 0;
  virtual void ClearBoard() = 0;
  virtual void ShowTitleScreen() = 0;
  virtual void ShowPauseScreen() = 0;
  // Loads and composes the current level's background picture.
  virtual void PrepareLevelBackground() = 0;
};

}  // namespace parvek
