#pragma once
// The status strip as DrawBar composes it: difficulty, level and its shift
// banner, lives, hints, the time bar in its frame, and one or two scores.
#include <QImage>

namespace parvek {

struct Game;

// The left edge of the level banner and of the time bar on a strip of
// `stripWidth` pixels: 259 on the 768-pixel strip.
int BarLeft(int stripWidth);

// Composes the whole strip into `strip` (cleared to black first) from the
// interface sheet.
void PaintStatusBar(QImage& strip, const Game& g, const QImage& sheet);

}  // namespace parvek
