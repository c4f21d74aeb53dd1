// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>

#include "art_kit.h"
#include "landscapes.h"
#include "pictures.h"
#include "plaque.h"
#include "tile_sheet.h"

namespace artgen {

using namespace parvek::sprites;

namespace {

// The three lines of the bottom panel for one language, drawn in this order at falling sizes: 22,
// then 16, then 14.
struct SplashWords {
  const char* what;
  const char* authors;
  const char* madeBy;
};
// One entry per language. SplashPicture picks the entry with In(kWords, language).
const InEachLanguage<SplashWords> kWords = {{
    {"配對連線益智遊戲", "作者：Parvek 開發團隊", "圖像、音效與音樂皆由程式生成"},
    {"配对连线益智游戏", "作者：Parvek 开发团队", "图像、音效和音乐均由程序生成"},
    {"A tile-pairing puzzle game", "By the Parvek developers", "Pictures, sounds and music all made by code"},
}};

// One line of the panel at the bottom, centred, at most the panel's width.
void DrawLine(QPainter& p, const char* words, double largest, double y, const QColor& fill, const QColor& outline,
              double outlineWidth, double weight) {
  const QString line = QString::fromUtf8(words);
  // FittingSize caps the size at `largest` and shrinks it until the line fits 30 units less than
  // the picture's width; the line is centred on x 185.
  DrawText(p, line, FittingSize(line, kSplashPicture.w - 30, largest), QPointF(185, y), fill, outline, outlineWidth,
           weight);
}

}  // namespace

QImage SplashPicture(int scale, parvek::Language language) {
  const SplashWords& words = In(kWords, language);
  QImage image = Landscape(QSize(kSplashPicture.w, kSplashPicture.h), 3, SceneLight::kDawn, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPlaque(p, QRectF(60, 18, 250, 56), QString::fromUtf8("Parvek V3.0"), 30);

  // Tile i has its left edge at x 70 + 80i, at twice the board size. A face is 40 x 50, so each
  // doubled face is 80 wide with its centre at x 110, 190 and 270. The path runs from the middle
  // of the first face, at y 160 (110 + 100/2), up to y 96 above the tiles, then across and down
  // into the third face. The middle tile (i == 1) is the only one left unhighlighted.
  const int faces[3] = {38, 22, 41};
  for (int i = 0; i < 3; ++i) DrawTile(p, QPointF(70 + 80 * i, 110), faces[i], 1, i != 1, 2);
  DrawPathLine(p, QPolygonF({QPointF(110, 160), QPointF(110, 96), QPointF(270, 96), QPointF(270, 160)}), 1.2);

  // The panel starts fully transparent at y 240 and is already at alpha 190 a quarter of the way
  // down, so the picture above fades into it.
  QLinearGradient panel(0, 240, 0, kSplashPicture.h);
  panel.setColorAt(0, QColor(20, 10, 10, 0));
  panel.setColorAt(0.25, QColor(20, 10, 10, 190));
  panel.setColorAt(1, QColor(20, 10, 10, 230));
  p.fillRect(QRectF(0, 240, kSplashPicture.w, kSplashPicture.h - 240), panel);
  const QColor cream(250, 238, 210);
  DrawLine(p, words.what, 22, 274, QColor(255, 214, 100), QColor(40, 0, 0), 1, 0.6);
  // An empty colour with width 0 draws these two lines without an outline, unlike the gold first
  // line.
  DrawLine(p, words.authors, 16, 306, cream, {}, 0, 0.3);
  DrawLine(p, words.madeBy, 14, 332, cream, {}, 0, 0.2);
  return image;
}

}  // namespace artgen
