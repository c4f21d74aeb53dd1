// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The red lacquer plaque with a gold rim and gold lettering that carries the
// level banners, the title banner and the headings of the larger pictures.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artgen {

void DrawPlaque(QPainter& p, const QRectF& box, const QString& text, double pixelSize);

}  // namespace artgen
