// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_sheet.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

#include "art_kit.h"
#include "plaque.h"

namespace artgen {
namespace {

// The words on the sheet in one language: the title banner's, and the names
// of the levels' shift patterns on the level banners, level 0 to 10.
struct SheetTexts {
  const char* titleBanner;
  // InterfaceSheet reads one entry per level banner, so the array must hold at least
  // kLevelBannerCount names.
  std::array<const char*, 11> levelBanners;
};

// The entries follow the order of parvek::kLanguages.
const InEachLanguage<SheetTexts> kSheetTexts = {{
    {"按 F1 開始遊戲　·　F9 查看榜單",
     {"不變化", "向下", "向左", "上下分離", "左右分離", "上下集中", "左右集中", "上左下右", "左下右上", "向外擴散",
      "向內集中"}},
    {"按 F1 开始游戏　·　F9 查看榜单",
     {"不变化", "向下", "向左", "上下分离", "左右分离", "上下集中", "左右集中", "上左下右", "左下右上", "向外扩散",
      "向内集中"}},
    {"F1  Start game   ·   F9  High scores",
     {"Still", "Down", "Left", "Split rows", "Split columns", "Close rows", "Close columns", "Top L, bottom R",
      "Left D, right U", "Spread out", "Draw in"}},
}};

using namespace parvek::sprites;

// Draws one sprite over black, in its own coordinates, clipped to its place
// on a sheet drawn `scale` times its size.
void DrawSprite(QImage& sheet, int scale, const Rect& rect, const std::function<void(QPainter&)>& draw) {
  // A 15x25 sprite at scale 2, for example, is drawn at 120x200 and shrunk to 30x50. The inner
  // scale lets `draw` work in the sprite's own 1x units.
  const QImage drawing = Supersampled(QSize(rect.w, rect.h) * scale, 4, [&](QPainter& p) {
    p.scale(scale, scale);
    draw(p);
  });
  // Compositing onto black resolves partly transparent edges against black before the sprite goes
  // onto the RGB32 sheet, which Place overwrites without blending.
  QImage sprite(drawing.size(), QImage::Format_RGB32);
  sprite.fill(Qt::black);
  QPainter painter(&sprite);
  painter.drawImage(0, 0, drawing);
  // Ends painting before the sprite is read by Place.
  painter.end();
  Place(sheet, Scaled(rect, scale), sprite);
}

// A vertical gold gradient from pale at `top` to deep orange at `bottom`, in the caller's y units.
QLinearGradient Gold(double top, double bottom) {
  QLinearGradient gold(0, top, 0, bottom);
  gold.setColorAt(0, QColor(255, 250, 200));
  gold.setColorAt(0.5, QColor(255, 210, 70));
  gold.setColorAt(1, QColor(220, 120, 20));
  return gold;
}

// The fill runs from a lighter tint at the top to `colour` at the bottom. A much darker tint gives
// a 0.8-wide outline, and the strokes are thickened by 1. `shiftX` moves the text sideways from
// the sprite's centre.
void DrawLabel(QImage& sheet, int scale, const Rect& rect, const char* text, double pixelSize, const QColor& colour,
               double shiftX = 0) {
  DrawSprite(sheet, scale, rect, [&](QPainter& p) {
    QLinearGradient fill(0, 4, 0, rect.h - 4);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour);
    DrawText(p, QString::fromUtf8(text), pixelSize, QPointF(rect.w / 2.0 + shiftX, rect.h / 2.0), fill,
             colour.darker(300), 0.8, 1.0);
  });
}

// With width 18, w is 9: the point sits 8.55 below `c` and the notch 4.05 above it. The two cubic
// halves mirror each other. A small white ellipse adds a highlight at the upper left.
void DrawHeart(QPainter& p, QPointF c, double width) {
  const double w = width / 2;
  QPainterPath heart(c + QPointF(0, w * 0.95));
  heart.cubicTo(c + QPointF(-w * 1.3, 0), c + QPointF(-w * 0.9, -w * 1.15), c + QPointF(0, -w * 0.45));
  heart.cubicTo(c + QPointF(w * 0.9, -w * 1.15), c + QPointF(w * 1.3, 0), c + QPointF(0, w * 0.95));
  QRadialGradient fill(c - QPointF(w * 0.4, w * 0.4), w * 1.4);
  fill.setColorAt(0, QColor(255, 140, 140));
  fill.setColorAt(1, QColor(200, 20, 40));
  p.setPen(QPen(QColor(90, 0, 10), width * 0.06));
  p.setBrush(fill);
  p.drawPath(heart);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(c + QPointF(-w * 0.45, -w * 0.35), w * 0.16, w * 0.11);
}

// A hue runs from red on the left to green on the right, with a gloss laid over it. The gloss
// brightens the top and darkens the bottom.
void DrawTimeBar(QPainter& p, const Rect& rect) {
  const QRectF bar(0, 0, rect.w, rect.h);
  QLinearGradient hue(bar.topLeft(), bar.topRight());
  hue.setColorAt(0, QColor(210, 30, 30));
  hue.setColorAt(0.3, QColor(240, 140, 20));
  hue.setColorAt(0.55, QColor(240, 220, 40));
  hue.setColorAt(1, QColor(40, 200, 80));
  p.fillRect(bar, hue);
  QLinearGradient gloss(bar.topLeft(), bar.bottomLeft());
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(0.45, QColor(255, 255, 255, 30));
  gloss.setColorAt(0.55, QColor(0, 0, 0, 0));
  gloss.setColorAt(1, QColor(0, 0, 0, 90));
  p.fillRect(bar, gloss);
  // Cells every ten pixels, so the bar reads as a measure.
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  // On a bar 200 wide, lines fall at x = 10, 20, … 190, and each stops a pixel short of the top
  // and bottom edges.
  for (int x = 10; x < rect.w; x += 10) p.drawLine(QPointF(x, 1), QPointF(x, rect.h - 1));
}

}  // namespace

// The sheet is built at `scale` times its size in pixels. Each DrawSprite call draws in 1x units
// and places its result.
QImage InterfaceSheet(int scale, parvek::Language language) {
  const SheetTexts& texts = In(kSheetTexts, language);
  QImage sheet(kInterfaceSheet.w * scale, kInterfaceSheet.h * scale, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  // Digits 0 to 9 each get their own rect. Each digit is centred at (7.5, 12.5) with the gold
  // gradient spanning y = 2 to 23.
  for (int d = 0; d < 10; ++d) {
    const Rect rect = DigitRect(d);
    DrawSprite(sheet, scale, rect, [&](QPainter& p) {
      DrawText(p, QString::number(d), 23, QPointF(7.5, 12.5), Gold(2, 23), QColor(110, 20, 10), 1.0, 1.2);
    });
  }
  DrawSprite(sheet, scale, kTitleBanner, [&texts](QPainter& p) {
    const QString title = QString::fromUtf8(texts.titleBanner);
    // The title is fitted to the banner width less 24 pixels of margin, at most 15.
    DrawPlaque(p, QRectF(0, 0, kTitleBanner.w, kTitleBanner.h), title, FittingSize(title, kTitleBanner.w - 24, 15));
  });
  DrawSprite(sheet, scale, kLifeIcon, [](QPainter& p) { DrawHeart(p, QPointF(10, 16), 18); });
  DrawSprite(sheet, scale, kTimeBar, [](QPainter& p) { DrawTimeBar(p, kTimeBar); });

  const QColor jade(120, 210, 170);
  // The labels and difficulty names are Latin and the same in every language.
  DrawLabel(sheet, scale, kDifficultyLabel, "Class", 21, jade);
  DrawLabel(sheet, scale, kLevelLabel, "Lv", 21, jade);
  DrawLabel(sheet, scale, kHintLabel, "Hint", 21, jade);
  // "Easy" and "Normal" share two columns; both leave them black.
  DrawLabel(sheet, scale, kDifficultyNames[0], "Easy", 20, QColor(110, 220, 90), -2);
  DrawLabel(sheet, scale, kDifficultyNames[1], "Normal", 18.5, QColor(250, 200, 60), 1.5);
  DrawLabel(sheet, scale, kDifficultyNames[2], "Hard", 20, QColor(250, 90, 70));

  // The first banner's top row is also the bottom row of the difficulty
  // names, so every banner leaves its top row black.
  for (int level = 0; level < kLevelBannerCount; ++level) {
    const Rect rect = LevelBannerRect(level);
    const QString name = QString::fromUtf8(texts.levelBanners[static_cast<std::size_t>(level)]);
    // Names longer than 3 characters start at 17 pixels and shorter ones at 18, each fitted to the
    // banner width less 14. "向下" starts at 18, for example, and "Split rows" at 17.
    const double size = FittingSize(name, rect.w - 14, name.size() > 3 ? 17 : 18);
    DrawSprite(sheet, scale, rect, [&](QPainter& p) { DrawPlaque(p, QRectF(0, 1, rect.w, rect.h - 1), name, size); });
  }
  return sheet;
}

}  // namespace artgen
