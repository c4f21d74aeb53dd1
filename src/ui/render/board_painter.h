// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as DrawMjCard and Draw_Line draw it into the board's picture:
// the background picture on black, placed as PaintLevelBackground places it
// (a null one leaves the board black), then every tile row by row, so that each
// frame's 6-pixel edge is covered by its right and lower neighbours.
#include <QImage>

namespace parvek {

struct Game;
class TileSprites;

// DrawMjCard: choices and hints in their highlighted frames; faces only
// while a level runs.
void PaintBoard(QImage& buffer, const QImage& background, const Game& g, const TileSprites& sprites);

// Draw_Line: every face, only player 1's choices highlighted, and the
// connection path as a yellow line edged in red and white through the
// centres of its cells.
void PaintPath(QImage& buffer, const QImage& background, const Game& g, const TileSprites& sprites);

}  // namespace parvek
