#pragma once
// The tile picture sheet: faces and their masks, frames and the frame mask,
// each at its place in the sprite layout; black wherever nothing is drawn.
#include <QImage>

namespace artgen {

QImage TileSheet();

// A whole tile as the board shows it, frame and face, `scale` times the
// board's size, transparent around it: for the title and help pictures.
QImage TilePicture(int face, int frameStyle, bool highlighted, int scale = 1);

}  // namespace artgen
