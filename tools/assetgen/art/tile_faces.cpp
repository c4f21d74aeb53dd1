// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_faces.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <vector>

#include "art_kit.h"
#include "pictograms.h"

namespace artgen {
namespace {

// Indexed by count minus one, so counts run from 1 to 9. The same numerals serve as the small
// corner index on coins and bamboo and as the large numeral on characters.
const QString kNumerals[9] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

const QColor kCoinBlue(28, 70, 150);
const QColor kBambooGreen(24, 120, 60);
const QColor kCharacterRed(178, 24, 32);
const QColor kInk(30, 30, 42);

// x and y are offsets from kPipCentre in face units, before `scale` is applied.
struct Pip {
  double x;
  double y;
  bool accent;  // drawn in the suit's second colour
};

// Where the pips of each count sit, around the centre of the pip area.
std::vector<Pip> CoinPips(int n) {
  // Case 9 and any count not listed above all take the default grid. Each layout returns exactly n
  // pips.
  switch (n) {
    case 1: return {{0, 0, true}};
    case 2: return {{0, -7, false}, {0, 7, true}};
    case 3: return {{-9, -9.5, false}, {0, 0, true}, {9, 9.5, false}};
    case 4: return {{-6.5, -6.5, false}, {6.5, -6.5, true}, {-6.5, 6.5, true}, {6.5, 6.5, false}};
    case 5: return {{-9, -9.5, false}, {9, -9.5, false}, {0, 0, true}, {-9, 9.5, false}, {9, 9.5, false}};
    case 6: return {{-6, -10, false}, {6, -10, false}, {-6, 0, true}, {6, 0, true}, {-6, 10, false}, {6, 10, false}};
    case 7:
      return {{-10, -10, true},  {0, -10, true},    {10, -10, true}, {-5.5, 1.5, false},
              {5.5, 1.5, false}, {-5.5, 11, false}, {5.5, 11, false}};
    case 8:
      return {{-10, -10, false}, {0, -10, false},  {10, -10, false}, {-5.5, 0, true},
              {5.5, 0, true},    {-10, 10, false}, {0, 10, false},   {10, 10, false}};
    default:
      return {{-10, -10, false}, {0, -10, false},  {10, -10, false}, {-10, 0, true}, {0, 0, true},
              {10, 0, true},     {-10, 10, false}, {0, 10, false},   {10, 10, false}};
  }
}

// Coin sizes for one to nine coins: as large as each arrangement allows.
constexpr double kCoinDiameters[9] = {21, 13, 10, 12, 10, 9.4, 9.4, 9.4, 9.4};

// There is no case for one stick: DrawBamboo draws a single stick itself and returns before it
// calls this.
std::vector<Pip> BambooPips(int n) {
  switch (n) {
    case 2: return {{0, -7.5, false}, {0, 7.5, false}};
    case 3: return {{0, -7.5, true}, {-5, 7.5, false}, {5, 7.5, false}};
    case 4: return {{-5, -7.5, false}, {5, -7.5, true}, {-5, 7.5, true}, {5, 7.5, false}};
    case 5: return {{-9, -7.5, false}, {9, -7.5, false}, {0, 0, true}, {-9, 7.5, false}, {9, 7.5, false}};
    case 6:
      return {{-9, -7.5, false}, {0, -7.5, true}, {9, -7.5, false}, {-9, 7.5, false}, {0, 7.5, true}, {9, 7.5, false}};
    case 7:
      return {{0, -10, true},  {-9, 0, false}, {0, 0, false}, {9, 0, false},
              {-9, 10, false}, {0, 10, false}, {9, 10, false}};
    case 8:
      return {{-10.5, -7.5, false}, {-3.5, -7.5, true}, {3.5, -7.5, true}, {10.5, -7.5, false},
              {-10.5, 7.5, false},  {-3.5, 7.5, true},  {3.5, 7.5, true},  {10.5, 7.5, false}};
    default:
      return {{-9, -10, false}, {0, -10, true},  {9, -10, false}, {-9, 0, false}, {0, 0, true},
              {9, 0, false},    {-9, 10, false}, {0, 10, true},   {9, 10, false}};
  }
}

// x 20 is the middle of the 40-wide face. y 31.5 puts the pip area below the index numeral, which
// sits at y 9.2.
constexpr QPointF kPipCentre(20, 31.5);

void DrawIndex(QPainter& p, int n, const QColor& colour) {
  // `n` must be 1 to 9, because it indexes kNumerals[n - 1].
  DrawText(p, kNumerals[n - 1], 11.5, QPointF(20, 9.2), colour, {}, 0, 1.1);
}

// A cash coin: a round rim around a square hole.
void DrawCoin(QPainter& p, QPointF c, double d, const QColor& body) {
  // Example with d = 10: r = 5, and the shine's centre moves 1.5 up and left with radius 6. The
  // light inner ring has radius 3.5, and the square hole has half-side 1.5, so it is 3 x 3.
  const double r = d / 2;
  QRadialGradient shine(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
  shine.setColorAt(0, body.lighter(150));
  shine.setColorAt(1, body);
  p.setPen(QPen(body.darker(160), d * 0.08));
  p.setBrush(shine);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(246, 239, 221, 200), d * 0.06));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r * 0.7, r * 0.7);
  const double h = r * 0.3;
  p.setPen(QPen(body.darker(170), d * 0.05));
  p.setBrush(QColor(250, 244, 228));
  p.drawRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h));
}

// One bamboo stick with nodes at both ends and in the middle.
void DrawStick(QPainter& p, QPointF c, double w, double h, const QColor& body) {
  // The left-to-right gradient, dark then light then dark, rounds the stick. The three node bands
  // are each 1.1 high and stick out 0.5 on each side.
  const QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
  QLinearGradient shade(r.topLeft(), r.topRight());
  shade.setColorAt(0, body.darker(140));
  shade.setColorAt(0.4, body.lighter(135));
  shade.setColorAt(1, body.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawRoundedRect(r, w * 0.35, w * 0.35);
  p.setBrush(body.darker(170));
  for (double y : {r.top() + 0.4, c.y() - 0.5, r.bottom() - 1.4}) {
    p.drawRoundedRect(QRectF(r.left() - 0.5, y, w + 1, 1.1), 0.5, 0.5);
  }
}

void DrawCoins(QPainter& p, int n) {
  DrawIndex(p, n, kCoinBlue);
  // Every coin of one tile shares one diameter. Accent pips take the red instead of the suit's
  // blue.
  const double d = kCoinDiameters[n - 1];
  for (const Pip& pip : CoinPips(n)) {
    DrawCoin(p, kPipCentre + QPointF(pip.x, pip.y), d, pip.accent ? kCharacterRed : kCoinBlue);
  }
}

void DrawBamboo(QPainter& p, int n) {
  DrawIndex(p, n, kBambooGreen);
  // The single stick is tall, with a red coin over its middle.
  if (n == 1) {
    DrawStick(p, kPipCentre, 8, 28, kBambooGreen);
    DrawCoin(p, kPipCentre, 6.5, kCharacterRed);
    return;
  }
  // Counts 7 and 9 stack three rows 10 apart, so their sticks shrink to 8.6 high. Count 8 sets
  // four columns only 7 apart, so its sticks are narrower.
  const bool threeRows = n == 7 || n == 9;
  const double h = threeRows ? 8.6 : 13;
  const double w = n == 8 ? 4.2 : 4.6;
  for (const Pip& pip : BambooPips(n)) {
    DrawStick(p, kPipCentre + QPointF(pip.x, pip.y), w, h, pip.accent ? kCharacterRed : kBambooGreen);
  }
}

void DrawCharacter(QPainter& p, int n) {
  // The numeral goes in red at the top and 萬 in dark blue below it, with no pips.
  DrawText(p, kNumerals[n - 1], 19, QPointF(20, 14.5), kCharacterRed, {}, 0, 1.3);
  DrawText(p, "萬", 18, QPointF(20, 35.5), QColor(32, 40, 72), {}, 0, 1.0);
}

// A wind: its character and a small red arrow pointing the way it names.
void DrawWind(QPainter& p, int k) {
  // `k` runs from 0 to 3 and indexes both arrays below.
  static const QString names[4] = {"東", "南", "西", "北"};
  DrawText(p, names[k], 26, QPointF(20, 23), kInk, {}, 0, 1.4);
  static const double angles[4] = {0, 90, 180, 270};
  // The translate and rotate only apply between save and restore, so they do not carry into later
  // drawing on the same painter.
  p.save();
  p.translate(20, 25);
  // In Qt's y-down coordinates, a rotation of 0 points right, 90 down, 180 left and 270 up. That
  // gives east, south, west and north to match the names.
  p.rotate(angles[k]);
  QPainterPath arrow;
  // Up and down arrows reach further: the tile is taller than wide.
  const double reach = k % 2 == 0 ? 17 : 21.5;
  // The tip lies at `reach` from the centre (20, 25). The base sits 3.8 back and is 6.4 wide.
  arrow.moveTo(reach, 0);
  arrow.lineTo(reach - 3.8, -3.2);
  arrow.lineTo(reach - 3.8, 3.2);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kCharacterRed);
  p.drawPath(arrow);
  p.restore();
}

void DrawSky(QPainter& p, int k) {
  static const QString names[3] = {"日", "月", "星"};
  static const QColor inks[3] = {QColor(190, 40, 20), QColor(40, 60, 140), QColor(170, 110, 0)};
  const QPointF c(20, 19);
  // 0 draws the sun, 1 the moon and anything else the star. `names` and `inks` are indexed by k,
  // so k must be 0 to 2.
  if (k == 0) {
    DrawSun(p, c, 10.5);
  } else if (k == 1) {
    DrawMoon(p, c, 11.5);
  } else {
    DrawStar(p, c, 13);
  }
  DrawText(p, names[k], 11.5, QPointF(20, 41.5), inks[k], {}, 0, 0.8);
}

// Flowers sit in a round green medallion, seasons in a square warm one; the
// name below in the family's colour.
void DrawFamilyMember(QPainter& p, int family, int k) {
  static const QString names[2][4] = {{"梅", "蘭", "竹", "菊"}, {"春", "夏", "秋", "冬"}};
  const QColor ink = family == 0 ? QColor(30, 104, 50) : QColor(168, 52, 24);
  const QPointF c(20, 19);
  // This save/restore only keeps the medallion's pen and brush; the clip further down gets its own
  // save/restore.
  p.save();
  if (family == 0) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(226, 240, 214));
    p.drawEllipse(c, 15.5, 15.5);
  } else {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(250, 230, 200));
    p.drawRoundedRect(QRectF(c.x() - 15, c.y() - 15, 30, 30), 4, 4);
    p.setPen(QPen(ink, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(c.x() - 13.3, c.y() - 13.3, 26.6, 26.6), 3, 3);
  }
  p.restore();
  p.save();
  // The clip lies just inside the outline drawn above (14.8 against 15.5, 14.3 against 15), so the
  // picture never covers the rim.
  QPainterPath clip;
  if (family == 0) {
    clip.addEllipse(c, 14.8, 14.8);
  } else {
    clip.addRoundedRect(QRectF(c.x() - 14.3, c.y() - 14.3, 28.6, 28.6), 3.5, 3.5);
  }
  p.setClipPath(clip);
  // The picture index runs 0 to 7: flowers 0 to 3, then seasons 4 to 7.
  DrawFamilyPicture(p, family * 4 + k, c);
  p.restore();
  // Drawn after the restore, so the name below the medallion is not clipped away.
  DrawText(p, names[family][k], 11.5, QPointF(20, 42.5), ink, {}, 0, 0.8);
}

}  // namespace

QImage DrawFace(int face, int scale) {
  // The painter is scaled so every drawing step works in 40 x 50 face units whatever the scale.
  // Face ranges: 0–8 are coins with count face + 1; 9–17 are bamboo (face 9 gives 1); 18–26 are
  // characters; 27–30 are winds; 31–33 are sun, moon and star; 34–41 are the families. For
  // example, face 39 gives family 5 / 4 = 1 and k = 1, which is 夏.
  return Supersampled(QSize(40, 50) * scale, 6, [face, scale](QPainter& p) {
    p.scale(scale, scale);
    if (face < 9) {
      DrawCoins(p, face + 1);
    } else if (face < 18) {
      DrawBamboo(p, face - 8);
    } else if (face < 27) {
      DrawCharacter(p, face - 17);
    } else if (face < 31) {
      DrawWind(p, face - 27);
    } else if (face < 34) {
      DrawSky(p, face - 31);
    } else {
      DrawFamilyMember(p, (face - 34) / 4, (face - 34) % 4);
    }
  });
}

}  // namespace artgen
