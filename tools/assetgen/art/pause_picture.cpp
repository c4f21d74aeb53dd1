// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art_kit.h"
#include "landscapes.h"
#include "pictures.h"
#include "plaque.h"

namespace artgen {

using namespace parvek::sprites;

namespace {

struct PauseWords {
  const char* plaque;
  const char* resume;
};
const InEachLanguage<PauseWords> kWords = {{
    {"暫　停", "按 F7 繼續遊戲"},
    {"暂　停", "按 F7 继续游戏"},
    {"Paused", "Press F7 to resume"},
}};

}  // namespace

// A round moon gate in a lacquered wall, a quiet view through it.
QImage PausePicture(int scale, parvek::Language language) {
  const PauseWords& words = In(kWords, language);
  const QSize size(kPausePicture.w, kPausePicture.h);
  QImage image = Canvas(size, scale, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient wall(QPointF(175, 160), 260);
  wall.setColorAt(0, QColor(120, 24, 24));
  wall.setColorAt(1, QColor(40, 6, 8));
  p.fillRect(QRectF(QPointF(0, 0), size), wall);

  const QPointF centre(175, 150);
  const double radius = 120;
  QPainterPath gate;
  gate.addEllipse(centre, radius, radius);
  p.save();
  p.setClipPath(gate);
  p.drawImage(QPointF(centre.x() - radius, centre.y() - radius),
              Landscape(QSize(2 * radius, 2 * radius), 6, SceneLight::kDusk, scale));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(232, 186, 80), 7));
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(QColor(120, 60, 20), 1.5));
  p.drawEllipse(centre, radius + 4, radius + 4);
  p.drawEllipse(centre, radius - 4, radius - 4);

  const QString plaque = QString::fromUtf8(words.plaque);
  DrawPlaque(p, QRectF(95, 240, 160, 52), plaque, FittingSize(plaque, 124, 34));
  // Above the gate: the picture's bottom rows lie under the second message
  // label, which a network guest shows over this screen between levels.
  const QString resume = QString::fromUtf8(words.resume);
  DrawText(p, resume, FittingSize(resume, 330, 17), QPointF(175, 15), QColor(250, 226, 160), QColor(30, 0, 0), 1.2,
           0.5);
  return image;
}

}  // namespace artgen
