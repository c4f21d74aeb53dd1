#include "ui/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace parvek {

PictureBox::PictureBox(QSize size, QWidget* parent) : QWidget(parent), image_(size, QImage::Format_RGB32) {
  image_.fill(Qt::black);
  resize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::Clear() {
  image_.fill(Qt::black);
  Refresh();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect(), image_, event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace parvek
