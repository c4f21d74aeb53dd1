// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The full-board pictures: the title and pause screens on the visible board
// surface, and a level's background in the board buffer.
#include <QImage>

namespace parvek {

// The title picture, with the title banner of the interface sheet below it.
void PaintTitleScreen(QImage& show, const QImage& title, const QImage& interfaceSheet);

void PaintPauseScreen(QImage& show, const QImage& pause);

// Paints the board's background for a level over `background`, in place:
// black, with the level picture (from its LevelPictureHolder) centred
// horizontally and 40 pixels above centre; a null picture leaves it black.
void PaintLevelBackground(QImage& background, const QImage& levelPicture);

}  // namespace parvek
