// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture sheets for tests: every sprite a flat colour of its own, so that a
// pixel tells which sprite was drawn there.
#include <QColor>
#include <QImage>

#include "ui/render/pictures.h"

namespace parvek {

// Faces are opaque but for their top row, so the frame shows above a face.
QRgb FaceColour(int face);
QRgb FrameColour(int style, bool highlighted);
QImage TestTileSheet();

// Digits, labels, banners and the time bar each in a colour of their own;
// the sheet beyond the time bar is grey.
QRgb DigitColour(int digit);
QRgb BannerColour(int level);
inline constexpr QRgb kDifficultyLabelColour = 0xff102030;
inline constexpr QRgb kLevelLabelColour = 0xff203040;
inline constexpr QRgb kHintLabelColour = 0xff304050;
inline constexpr QRgb kLifeIconColour = 0xff405060;
inline constexpr QRgb kTimeBarColour = 0xff00c0ff;
inline constexpr QRgb kTitleBannerColour = 0xffa0a000;
inline constexpr QRgb kSheetGrey = 0xff808080;
QRgb DifficultyNameColour(int index);
QImage TestInterfaceSheet();

inline constexpr QRgb kTitleColour = 0xff3060a0;
inline constexpr QRgb kPauseColour = 0xffa06030;

// A whole set of test pictures for the window.
Pictures TestPictures();

}  // namespace parvek
