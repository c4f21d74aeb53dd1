// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile picture sheet: faces and their masks, frames and the frame mask,
// each at its place in the sprite layout; black wherever nothing is drawn.
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace artgen {

// `scale` 1 or 2: the sheet at its size or at twice its size.
QImage TileSheet(int scale);

// Draws a whole tile as the board shows it, frame and face, `size` times the
// board's size with its top-left corner at `at`: for the title, help and
// icon pictures. It is drawn at the resolution the painter draws at.
void DrawTile(QPainter& painter, QPointF at, int face, int frameStyle, bool highlighted, int size = 1);

}  // namespace artgen
