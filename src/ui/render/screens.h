#pragma once
// The full-board pictures: the title and pause screens on the visible board
// surface, and a level's background in the board buffer.
#include <QImage>

namespace parvek {

// The title picture, with the title banner of the interface sheet below it.
void PaintTitleScreen(QImage& show, const QImage& title, const QImage& interfaceSheet);

void PaintPauseScreen(QImage& show, const QImage& pause);

// The board buffer's background for a level, `board` logical pixels at device
// pixel ratio `scale`: black, with the level picture (from its
// LevelPictureHolder) centred horizontally and 40 pixels above centre.
QImage LevelBackground(QSize board, int scale, const QImage& levelPicture);

}  // namespace parvek
