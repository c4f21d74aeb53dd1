#include "tile_frames.h"

#include <QLinearGradient>
#include <QPainter>

#include "art_kit.h"

namespace artgen {
namespace {

constexpr QRectF kTop(0.3, 0.3, 39.2, 49.2);
constexpr double kRadius = 3.5;
constexpr int kDepth = 6;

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
    // The edge: the coloured back deepest, then the ivory front's thickness.
    for (int k = kDepth; k >= 1; --k) {
      const QColor side = k > 3 ? colour.darker(highlighted ? 110 : 135) : QColor(214, 202, 176).darker(100 + 4 * k);
      p.setBrush(side);
      p.drawRoundedRect(kTop.translated(k, k), kRadius, kRadius);
    }
    const QColor top = highlighted ? Mix(TileSurface(), colour, 0.42) : TileSurface();
    QLinearGradient shade(kTop.topLeft(), kTop.bottomRight());
    shade.setColorAt(0, top.lighter(106));
    shade.setColorAt(1, top.darker(104));
    p.setBrush(shade);
    p.drawRoundedRect(kTop, kRadius, kRadius);
    // The rim in the frame colour; wider and brighter when highlighted.
    p.setBrush(Qt::NoBrush);
    const double rim = highlighted ? 2.4 : 1.5;
    p.setPen(QPen(highlighted ? colour.lighter(115) : colour, rim));
    p.drawRoundedRect(kTop.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), kRadius - rim / 2, kRadius - rim / 2);
    // A bevel catching the light along the top and left.
    p.setPen(QPen(QColor(255, 255, 255, highlighted ? 170 : 120), 0.8));
    const QRectF inner = kTop.adjusted(rim + 0.6, rim + 0.6, -rim - 0.6, -rim - 0.6);
    p.drawLine(inner.topLeft() + QPointF(2, 0), inner.topRight() - QPointF(2, 0));
    p.drawLine(inner.topLeft() + QPointF(0, 2), inner.bottomLeft() - QPointF(0, 2));
  });
}

}  // namespace artgen
