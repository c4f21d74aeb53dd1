// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/render/pictures.h"

namespace parvek {

// The image starts black. The widget is marked opaque so that Qt does not erase behind it, because
// paintEvent draws the whole image over its area.
PictureBox::PictureBox(QSize size, QWidget* parent, int scale) : QWidget(parent), image_(Surface(size, scale)) {
  resize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::RefreshNow() {
  // repaint paints at once, unlike update, which waits for the event loop; sync then pushes the
  // pending window-system requests out.
  repaint();
  QGuiApplication::sync();
}

void PictureBox::Clear() {
  image_.fill(Qt::black);
  Refresh();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // The paint event's clip keeps the copy to the rectangle asked for.
  p.setClipRect(event->rect());
  p.drawImage(0, 0, image_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  // A handler that returns true uses up the key. With none set, or on false, QWidget's default
  // handling passes the key on to the parent.
  if (onKey && onKey(event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace parvek
