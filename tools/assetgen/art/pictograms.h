// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pictures drawn about a centre in a 30 x 30 unit box: the sun, moon
// and star faces and the pictures of the four flowers and the four seasons.
// `scale` enlarges them for the title and help pictures.
#include <QPainter>
#include <QPointF>

namespace artgen {

void DrawSun(QPainter& p, QPointF c, double radius);
void DrawMoon(QPainter& p, QPointF c, double radius);
void DrawStar(QPainter& p, QPointF c, double radius);
// 0 to 3: plum, orchid, bamboo, chrysanthemum; 4 to 7: spring, summer, autumn, winter.
void DrawFamilyPicture(QPainter& p, int index, QPointF c, double scale = 1.0);

}  // namespace artgen
