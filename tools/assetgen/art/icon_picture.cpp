// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>

#include "art_kit.h"
#include "pictures.h"
#include "tile_sheet.h"

namespace artgen {

using namespace parvek::sprites;

// Two tiles of the seasons family joined by the path line, on a lacquer square.
QImage IconPicture(int pixels) {
  QImage image = Transparent(QSize(pixels, pixels));
  QPainter p(&image);
  // The painter scales below 1 too, where a device pixel ratio would not.
  p.scale(pixels / static_cast<qreal>(kIconPicture.w), pixels / static_cast<qreal>(kIconPicture.h));
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient lacquer(0, 0, 0, 256);
  lacquer.setColorAt(0, QColor(196, 44, 40));
  lacquer.setColorAt(1, QColor(110, 12, 18));
  p.setPen(QPen(QColor(232, 186, 80), 8));
  p.setBrush(lacquer);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  DrawTile(p, QPointF(24, 96), 38, 0, false, 2);
  DrawTile(p, QPointF(136, 96), 40, 0, true, 2);
  DrawPathLine(p, QPolygonF({QPointF(64, 98), QPointF(64, 50), QPointF(176, 50), QPointF(176, 98)}), 2.2);
  return image;
}

}  // namespace artgen
