// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/test_pictures.h"

#include <QPainter>

#include "core/pictures/sprite_layout.h"

namespace parvek {
namespace {

// The QPainter is a temporary, so it ends with the statement, and the sheet is no longer being
// painted when the next Fill or a copy uses it.
void Fill(QImage& sheet, sprites::Rect r, QRgb colour) {
  QPainter(&sheet).fillRect(r.x, r.y, r.w, r.h, QColor::fromRgb(colour));
}

// An RGB32 picture of the layout's size in a single colour, used as a base sheet and for the
// whole-screen pictures.
QImage Flat(sprites::Size size, QRgb colour) {
  QImage picture(size.w, size.h, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

}  // namespace

// Red is 10 + 5 × face under fixed green and blue, so faces 0 to 49 all get different colours. A
// highlighted frame adds 15 to its style's red.
QRgb FaceColour(int face) { return qRgb(10 + 5 * face, 200, 50); }
QRgb FrameColour(int style, bool highlighted) { return qRgb(30 * style + (highlighted ? 15 : 0), 20, 220); }

QImage TestTileSheet() {
  // The sheet starts black. For each face, only the mask's top row is white and the face's top row
  // is left black, so after the mask is ANDed and the sprite ORed, only that row lets the frame
  // show through.
  QImage sheet = Flat(sprites::kTileSheet, 0xff000000);
  for (int f = 0; f < sprites::kFaceCount; ++f) {
    const sprites::Rect face = sprites::FaceRect(f), mask = sprites::FaceMaskRect(f);
    Fill(sheet, mask, 0xffffffff);
    Fill(sheet, {mask.x, mask.y + 1, mask.w, mask.h - 1}, 0xff000000);
    Fill(sheet, {face.x, face.y + 1, face.w, face.h - 1}, FaceColour(f));
  }
  for (int s = 0; s < sprites::kFrameStyleCount; ++s) {
    Fill(sheet, sprites::FrameRect(s), FrameColour(s, false));
    Fill(sheet, sprites::HighlightedFrameRect(s), FrameColour(s, true));
  }
  return sheet;
}

// Digits run from red 5 to 185 in steps of 20, banners from green 5 in steps of 20, and difficulty
// names from green 100 in steps of 40, so any pixel names the one sprite drawn there.
QRgb DigitColour(int digit) { return qRgb(20 * digit + 5, 0, 100); }
QRgb BannerColour(int level) { return qRgb(0, 20 * level + 5, 60); }
QRgb DifficultyNameColour(int index) { return qRgb(200, 100 + 40 * index, 0); }

QImage TestInterfaceSheet() {
  // A grey base makes any part of the sheet outside the sprites read kSheetGrey, which is what an
  // over-long time bar copies in.
  QImage sheet = Flat(sprites::kInterfaceSheet, kSheetGrey);
  for (int d = 0; d < 10; ++d) Fill(sheet, sprites::DigitRect(d), DigitColour(d));
  Fill(sheet, sprites::kTitleBanner, kTitleBannerColour);
  Fill(sheet, sprites::kLifeIcon, kLifeIconColour);
  Fill(sheet, sprites::kTimeBar, kTimeBarColour);
  Fill(sheet, sprites::kDifficultyLabel, kDifficultyLabelColour);
  Fill(sheet, sprites::kLevelLabel, kLevelLabelColour);
  Fill(sheet, sprites::kHintLabel, kHintLabelColour);
  // "Easy" and "Normal" share two columns; each is checked away from them.
  for (int i = 0; i < 3; ++i) Fill(sheet, sprites::kDifficultyNames[i], DifficultyNameColour(i));
  for (int k = 0; k < sprites::kLevelBannerCount; ++k) Fill(sheet, sprites::LevelBannerRect(k), BannerColour(k));
  return sheet;
}

Pictures TestPictures() {
  Pictures p;
  // The tile pictures are built with TileSprites from the test tile sheet, as the window's tiles
  // are.
  p.tiles = TileSprites(TestTileSheet());
  p.interface = TestInterfaceSheet();
  p.title = Flat(sprites::kTitlePicture, kTitleColour);
  p.pause = Flat(sprites::kPausePicture, kPauseColour);
  p.splash = Flat(sprites::kSplashPicture, 0xff405040);
  p.help = Flat(sprites::kHelpPicture, 0xff504050);
  return p;
}

}  // namespace parvek
