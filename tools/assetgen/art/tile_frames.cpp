// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_frames.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "art_kit.h"

namespace artgen {
namespace {

constexpr QRectF kTop(0.3, 0.3, 39.2, 49.2);
constexpr double kRadius = 3.5;
constexpr int kDepth = 6;

// A highlighted frame must be told from the plain one and from the other
// highlights without its hue. The three that meet on one board (styles s,
// s + 1 and s + 2) each take another of three marks around the rim, and
// another lightness of the top, so each style's mark is its style mod 3.
enum class Mark { kThickRim, kCornerBlocks, kDashedRim };

Mark MarkOf(int style) { return static_cast<Mark>(style % 3); }

// The HSL lightness of a highlighted top, by mark: dark, middle, light.
double TopLightness(Mark mark) {
  switch (mark) {
    case Mark::kThickRim: return 0.60;
    case Mark::kCornerBlocks: return 0.74;
    case Mark::kDashedRim: return 0.88;
  }
  return 0.74;
}

void DrawEdge(QPainter& p, const QColor& colour, bool highlighted) {
  // The coloured back deepest, then the ivory front's thickness.
  for (int k = kDepth; k >= 1; --k) {
    const QColor side = k > 3 ? colour.darker(highlighted ? 110 : 135) : QColor(214, 202, 176).darker(100 + 4 * k);
    p.setBrush(side);
    p.drawRoundedRect(kTop.translated(k, k), kRadius, kRadius);
  }
}

void DrawTop(QPainter& p, const QColor& top) {
  QLinearGradient shade(kTop.topLeft(), kTop.bottomRight());
  shade.setColorAt(0, top.lighter(106));
  shade.setColorAt(1, top.darker(104));
  p.setBrush(shade);
  p.drawRoundedRect(kTop, kRadius, kRadius);
}

void DrawRim(QPainter& p, const QPen& pen) {
  const double w = pen.widthF();
  p.setBrush(Qt::NoBrush);
  p.setPen(pen);
  p.drawRoundedRect(kTop.adjusted(w / 2, w / 2, -w / 2, -w / 2), kRadius - w / 2, kRadius - w / 2);
  p.setPen(Qt::NoPen);
}

// A triangle filling each corner of the top, legs `leg` long.
void DrawCornerBlocks(QPainter& p, const QColor& ink, double leg) {
  const QRectF r = kTop;
  const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  const QPointF legs[4][2] = {{{leg, 0}, {0, leg}}, {{0, leg}, {-leg, 0}}, {{-leg, 0}, {0, -leg}}, {{0, -leg}, {leg, 0}}};
  QPainterPath blocks;
  for (int i = 0; i < 4; ++i) {
    QPainterPath corner(corners[i]);
    corner.lineTo(corners[i] + legs[i][0]);
    corner.lineTo(corners[i] + legs[i][1]);
    corner.closeSubpath();
    blocks.addPath(corner);
  }
  QPainterPath top;
  top.addRoundedRect(kTop, kRadius, kRadius);
  p.setBrush(ink);
  p.drawPath(blocks.intersected(top));
}

void DrawHighlight(QPainter& p, const QColor& colour, Mark mark) {
  const QColor ink = QColor::fromHslF(colour.hslHueF(), 0.7, 0.16);
  switch (mark) {
    case Mark::kThickRim:
      DrawRim(p, QPen(ink, 4.2));
      break;
    case Mark::kCornerBlocks:
      DrawRim(p, QPen(ink, 1.6));
      DrawCornerBlocks(p, ink, 12);
      break;
    case Mark::kDashedRim: {
      DrawRim(p, QPen(QColor(255, 255, 255), 3.6));
      QPen dashes(ink, 3.6, Qt::CustomDashLine, Qt::FlatCap);
      dashes.setDashPattern({1.0, 1.0});
      DrawRim(p, dashes);
      break;
    }
  }
}

}  // namespace

QColor TileSurface() { return QColor(246, 239, 221); }

QColor FrameColour(int style) {
  static const QColor colours[6] = {QColor(34, 139, 74),  QColor(40, 92, 190),  QColor(192, 36, 48),
                                    QColor(214, 148, 20), QColor(128, 60, 170), QColor(20, 140, 150)};
  return colours[style];
}

QImage DrawFrame(int style, bool highlighted, int scale) {
  const QColor colour = FrameColour(style);
  return Supersampled(QSize(46, 56) * scale, 4, [&](QPainter& p) {
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    DrawEdge(p, colour, highlighted);
    if (highlighted) {
      const Mark mark = MarkOf(style);
      DrawTop(p, QColor::fromHslF(colour.hslHueF(), 0.55, TopLightness(mark)));
      DrawHighlight(p, colour, mark);
      return;
    }
    DrawTop(p, TileSurface());
    DrawRim(p, QPen(colour, 1.5));
    // A bevel catching the light along the top and left.
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    const QRectF inner = kTop.adjusted(2.1, 2.1, -2.1, -2.1);
    p.drawLine(inner.topLeft() + QPointF(2, 0), inner.topRight() - QPointF(2, 0));
    p.drawLine(inner.topLeft() + QPointF(0, 2), inner.bottomLeft() - QPointF(0, 2));
  });
}

}  // namespace artgen
