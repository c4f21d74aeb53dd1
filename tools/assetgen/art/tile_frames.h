// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile body drawn behind every face: an ivory top on a coloured back,
// its edge showing to the right and below. Six colours, each plain and
// highlighted; all twelve share one shape.
#include <QColor>
#include <QImage>

namespace artgen {

// The colour of a plain tile's top, which faces are blended over at their edges.
QColor TileSurface();
QColor FrameColour(int style);
// 46 x 56 times `scale`, transparent around the tile.
QImage DrawFrame(int style, bool highlighted, int scale = 1);

}  // namespace artgen
