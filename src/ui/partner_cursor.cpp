// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/partner_cursor.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygonF>

#include "core/input/input_state.h"
#include "ui/picture_box.h"
#include "ui/render/pictures.h"

namespace parvek {

// Paints the arrow antialiased onto a transparent ARGB image, takes the outline from its alpha
// channel, then copies the arrow onto a black RGB surface, so everything outside the arrow is
// black.
QImage PartnerCursorPicture(QImage* shape, int scale) {
  const QSize size(kCursorPictureSize, kCursorPictureSize);
  QImage arrow(size * scale, QImage::Format_ARGB32_Premultiplied);
  arrow.setDevicePixelRatio(scale);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  // Points are in logical pixels, with the tip at (1, 1).
  const QPolygonF outline({{1, 1}, {1, 17}, {5.5, 13}, {9, 20}, {12, 18.5}, {8.5, 11.5}, {14.5, 11.5}});
  p.setPen(QPen(QColor(40, 20, 0), 1.5));
  p.setBrush(QColor(255, 200, 40));
  p.drawPolygon(outline);
  p.end();
  // The mask has to be taken here, before the arrow is flattened onto black and its transparency
  // is lost.
  if (shape) *shape = arrow.createAlphaMask();
  QImage onBlack = Surface(size, scale);
  QPainter(&onBlack).drawImage(0, 0, arrow);
  return onBlack;
}

PictureBox* CreatePartnerCursor(QWidget* parent, int scale) {
  auto* cursor = new PictureBox({kCursorPictureSize, kCursorPictureSize}, parent, scale);
  QImage shape;
  // The mask is made at scale 1 so that it matches the widget in logical pixels; only the shown
  // picture uses `scale`.
  PartnerCursorPicture(&shape, 1);
  cursor->image() = PartnerCursorPicture(nullptr, scale);
  cursor->setMask(QBitmap::fromImage(shape));
  cursor->setCursor(Qt::PointingHandCursor);
  return cursor;
}

}  // namespace parvek
