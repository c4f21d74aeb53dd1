#include "ui/partner_cursor.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygonF>

#include "core/input/input_state.h"
#include "ui/picture_box.h"

namespace parvek {

QImage PartnerCursorPicture(QImage* shape) {
  QImage arrow(kCursorPictureSize, kCursorPictureSize, QImage::Format_ARGB32_Premultiplied);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  const QPolygonF outline({{1, 1}, {1, 17}, {5.5, 13}, {9, 20}, {12, 18.5}, {8.5, 11.5}, {14.5, 11.5}});
  p.setPen(QPen(QColor(40, 20, 0), 1.5));
  p.setBrush(QColor(255, 200, 40));
  p.drawPolygon(outline);
  p.end();
  if (shape) *shape = arrow.createAlphaMask();
  QImage onBlack(arrow.size(), QImage::Format_RGB32);
  onBlack.fill(Qt::black);
  QPainter(&onBlack).drawImage(0, 0, arrow);
  return onBlack;
}

PictureBox* CreatePartnerCursor(QWidget* parent) {
  auto* cursor = new PictureBox({kCursorPictureSize, kCursorPictureSize}, parent);
  QImage shape;
  cursor->image() = PartnerCursorPicture(&shape);
  cursor->setMask(QBitmap::fromImage(shape));
  cursor->setCursor(Qt::PointingHandCursor);
  return cursor;
}

}  // namespace parvek
