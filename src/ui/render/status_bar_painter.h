// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status strip as DrawBar composes it: difficulty, level and its shift
// banner, lives, hints, the time bar in its frame, and one or two scores.
#include <QImage>
#include <cstddef>

namespace parvek {

struct Game;

// The left edge of the level banner and of the time bar on a strip of
// `stripWidth` pixels: 259 on the 768-pixel strip.
int BarLeft(int stripWidth);

// Where a score of `length` characters is drawn from (its first character 15
// pixels right of it): 668 on the 768-pixel strip for up to five, further
// left for a longer one, so that it ends inside the strip.
int ScoreLeft(int stripWidth, std::size_t length);

// Composes the whole strip into `strip` (cleared to black first) from the
// interface sheet.
void PaintStatusBar(QImage& strip, const Game& g, const QImage& sheet);

}  // namespace parvek
