// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaque.h"

#include <QLinearGradient>

#include "art_kit.h"

namespace artgen {

// Every measure follows the box height; a 50-high box gets a 17.5 corner radius, a 3.5-wide gold
// border inset 2 and a faint inner line inset 8. The text is centred with a gold gradient and dark
// red edge, its last two DrawText arguments grown from `pixelSize`. save/restore keeps the
// caller's painter state.
void DrawPlaque(QPainter& p, const QRectF& box, const QString& text, double pixelSize) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double radius = box.height() * 0.35;
  QLinearGradient lacquer(box.topLeft(), box.bottomLeft());
  lacquer.setColorAt(0, QColor(190, 40, 36));
  lacquer.setColorAt(0.5, QColor(150, 20, 24));
  lacquer.setColorAt(1, QColor(100, 10, 16));
  p.setPen(QPen(QColor(232, 186, 80), box.height() * 0.07));
  p.setBrush(lacquer);
  const double inset = box.height() * 0.04;
  p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
  p.setPen(QPen(QColor(255, 220, 130, 110), box.height() * 0.03));
  p.setBrush(Qt::NoBrush);
  const double inner = box.height() * 0.16;
  p.drawRoundedRect(box.adjusted(inner, inner, -inner, -inner), radius * 0.6, radius * 0.6);
  QLinearGradient gold(box.topLeft(), box.bottomLeft());
  gold.setColorAt(0.2, QColor(255, 240, 170));
  gold.setColorAt(0.8, QColor(236, 176, 50));
  DrawText(p, text, pixelSize, box.center(), gold, QColor(70, 10, 10), pixelSize * 0.04, pixelSize * 0.05);
  p.restore();
}

}  // namespace artgen
