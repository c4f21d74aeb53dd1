// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/board_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <functional>

#include "core/game.h"
#include "core/support/rounding.h"
#include "ui/render/pictures.h"
#include "ui/render/screens.h"
#include "ui/render/tile_sprites.h"

namespace parvek {
namespace {

// An empty optional never equals a cell, so no choice means no cell matches.
bool Chosen(const std::optional<Cell>& choice, int c, int r) { return choice == Cell{c, r}; }

// Draws every tile on the board: `frames` draws a tile's frames at (x, y).
void PaintTiles(QPainter& p, const Game& g, const TileSprites& sprites, bool faces,
                const std::function<void(int c, int r, QPoint at)>& frames) {
  // Rows, then columns, from 1: cells to the right and below draw later and so cover each frame's
  // edge. The grid is indexed [column][row].
  for (int r = 1; r <= g.board.rows; ++r) {
    for (int c = 1; c <= g.board.cols; ++c) {
      const BoardCell& cell = g.board.grid[c][r];
      // A removed cell leaves the background showing.
      if (!cell.present) continue;
      const SurfacePoint corner = CellTopLeft(g.board, static_cast<float>(c), static_cast<float>(r));
      // The corner is rounded to whole pixels so that the frame and the face land on the same
      // spot.
      const QPoint at(RoundToInt32(corner.x), RoundToInt32(corner.y));
      frames(c, r, at);
      if (!faces) continue;
      // A face with no sprite is skipped, which leaves the frame alone.
      if (const QImage* face = sprites.Face(cell.face)) p.drawImage(at, *face);
    }
  }
}

// The centre of a cell's slot, ring cells included.
QPointF SlotCentre(const Game& g, const CellPos& cell) {
  const SurfacePoint corner = CellTopLeft(g.board, cell.x, cell.y);
  return {corner.x + kCellWidth / 2, corner.y + kCellHeight / 2};
}

void PaintConnectionPath(QPainter& p, const Game& g) {
  const ConnectionPath& path = g.connectionPath;
  // Only paths of 1 to 3 segments, that is 2 to 4 points, are drawn. Any other count draws
  // nothing, so points beyond segmentCount are never read.
  if (path.segmentCount < 1 || path.segmentCount > 3) return;
  struct Pass {
    int width;
    QColor colour;
  };
  // The widest pass comes first. Each narrower pass over the same lines leaves a rim of the one
  // before, giving white outside red outside a 2-pixel yellow core.
  static const Pass kPasses[] = {{6, QColor(255, 255, 255)}, {4, QColor(255, 0, 0)}, {2, QColor(255, 255, 0)}};
  for (const Pass& pass : kPasses) {
    p.setPen(QPen(pass.colour, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < path.segmentCount; ++i)
      p.drawLine(QLineF(SlotCentre(g, path.points[i]), SlotCentre(g, path.points[i + 1])));
  }
}

// The frame starts as the board's background, drawn straight into the buffer
// so that the window keeps no board-sized copy of it. A buffer not made yet
// becomes a surface of the background's size and pixel ratio.
void StartFrame(QImage& buffer, const QImage& background) {
  // The pixel ratio is rounded to a whole number. Once made, the buffer keeps its size for every
  // later frame.
  if (buffer.isNull()) buffer = Surface(background.deviceIndependentSize().toSize(), qRound(background.devicePixelRatio()));
  PaintLevelBackground(buffer, background);
}

}  // namespace

void PaintBoard(QImage& buffer, const QImage& background, const Game& g, const TileSprites& sprites) {
  StartFrame(buffer, background);
  QPainter p(&buffer);
  const bool faces = g.session.levelRunning;
  const std::optional<CellPair>& hint = g.hintPair;
  PaintTiles(p, g, sprites, faces, [&](int c, int r, QPoint at) {
    const QImage* frame = &sprites.Frame(g.player1.tileFrameStyle, false);
    // The order decides the frame: player 1's pick first, then player 2's, then either hint cell.
    // A cell that matches several gets only the first of them, and every other cell gets the plain
    // frame in player 1's style.
    if (Chosen(g.firstPick, c, r))
      frame = &sprites.Frame(g.player1.tileFrameStyle, true);
    else if (Chosen(g.firstPick2, c, r))
      frame = &sprites.Frame(g.player2FrameStyle, true);
    else if (hint && (Cell{hint->c1, hint->r1} == Cell{c, r} || Cell{hint->c2, hint->r2} == Cell{c, r}))
      frame = &sprites.Frame(g.hintFrameStyle, true);
    p.drawImage(at, *frame);
  });
}

void PaintPath(QImage& buffer, const QImage& background, const Game& g, const TileSprites& sprites) {
  StartFrame(buffer, background);
  QPainter p(&buffer);
  const int16_t style = g.player1.tileFrameStyle;
  PaintTiles(p, g, sprites, true, [&](int c, int r, QPoint at) {
    p.drawImage(at, sprites.Frame(style, false));
    // The highlighted frame is drawn over the plain one, and both picks use player 1's style.
    if (Chosen(g.firstPick, c, r)) p.drawImage(at, sprites.Frame(style, true));
    if (Chosen(g.secondPick, c, r)) p.drawImage(at, sprites.Frame(style, true));
  });
  // The path is drawn last so that it lies above every tile.
  PaintConnectionPath(p, g);
}

}  // namespace parvek
