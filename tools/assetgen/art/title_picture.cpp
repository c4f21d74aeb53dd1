// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>

#include "art_kit.h"
#include "landscapes.h"
#include "pictures.h"
#include "tile_sheet.h"

namespace artgen {

using namespace parvek::sprites;

namespace {

// The line under the name: what the game is.
const InEachLanguage<const char*> kSubtitle = {"配　對　連　線", "配　对　连　线", "Pair and Connect"};

}  // namespace

QImage TitlePicture(int scale, parvek::Language language) {
  QImage image = Landscape(QSize(kTitlePicture.w, kTitlePicture.h), 8, SceneLight::kNight, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Shade behind the lettering, and toward the bottom where the banner goes.
  QLinearGradient shade(0, 0, 0, kTitlePicture.h);
  shade.setColorAt(0, QColor(0, 0, 0, 110));
  shade.setColorAt(0.4, QColor(0, 0, 0, 0));
  shade.setColorAt(0.8, QColor(0, 0, 0, 40));
  shade.setColorAt(1, QColor(0, 0, 0, 200));
  p.fillRect(QRectF(0, 0, kTitlePicture.w, kTitlePicture.h), shade);

  QLinearGradient gold(0, 40, 0, 140);
  gold.setColorAt(0, QColor(255, 250, 200));
  gold.setColorAt(0.5, QColor(255, 205, 60));
  gold.setColorAt(1, QColor(210, 110, 20));
  DrawText(p, "Parvek", 104, QPointF(320, 92), gold, QColor(110, 16, 16), 3, 3);
  const QString subtitle = QString::fromUtf8(In(kSubtitle, language));
  DrawText(p, subtitle, FittingSize(subtitle, 560, 38), QPointF(320, 172), QColor(250, 240, 220), QColor(40, 20, 20),
           1.5, 1.2);

  // A pair of the flower family joined over three tiles, as in play.
  const int faces[5] = {34, 27, 31, 4, 37};
  const int left = 120;
  const int top = 300;
  for (int i = 0; i < 5; ++i) {
    const bool chosen = i == 0 || i == 4;
    DrawTile(p, QPointF(left + 80 * i, top), faces[i], 3, chosen, 2);
  }
  DrawPathLine(p,
               QPolygonF({QPointF(left + 40, top + 50), QPointF(left + 40, top - 40), QPointF(left + 360, top - 40),
                          QPointF(left + 360, top + 50)}),
               1.5);
  return image;
}

}  // namespace artgen
