// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing helpers that every picture of the generator shares: the Ming font,
// text drawn as filled and outlined paths, supersampled drawing and the
// conversion of a drawing into a sprite and its mask.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

#include "core/app/language.h"
#include "core/pictures/sprite_layout.h"

namespace artgen {

inline constexpr const char* kMingFamily = "AR PL UMing TW";

// Whether the font database holds the Ming font (fonts-arphic-uming).
bool MingFontInstalled();
QFont MingFont(double pixelSize);
// The largest pixel size up to `largest` at which `text` is at most `width`
// wide: a longer text gets smaller letters instead of running off its place.
double FittingSize(const QString& text, double width, double largest);

// A picture's words in each language, in the order of parvek::kLanguages.
template <class Words>
using InEachLanguage = std::array<Words, parvek::kLanguages.size()>;
template <class Words>
const Words& In(const InEachLanguage<Words>& words, parvek::Language language) {
  return words[static_cast<std::size_t>(language)];
}

// The outline of `text` with its ink centred on `centre`.
QPainterPath TextPath(const QString& text, double pixelSize, QPointF centre);
// Text filled with `fill`, its strokes made `weight` wider than the light
// font draws them, inside an outline `outlineWidth` wide (0 for none).
void DrawText(QPainter& painter, const QString& text, double pixelSize, QPointF centre, const QBrush& fill,
              const QColor& outline, double outlineWidth, double weight = 0);

// A transparent premultiplied image.
QImage Transparent(QSize size);
// An image `ratio` times `size` in pixels that a painter addresses in the
// units of `size`: one drawing gives a picture at 1x and, drawn again, at 2x.
QImage Canvas(QSize size, qreal ratio, QImage::Format format);
// Draws at `scale` times the size and shrinks the result smoothly, so that
// small pictures get soft edges. The painter works in the final image's units.
QImage Supersampled(QSize size, int scale, const std::function<void(QPainter&)>& draw);

// A sprite and its mask from a drawing with alpha: pixels at least
// `threshold` opaque are kept, blended over `under` where partly transparent;
// the mask is black there and white elsewhere, and the sprite black elsewhere.
struct MaskedSprite {
  QImage sprite;
  QImage mask;
};
MaskedSprite ToMaskedSprite(const QImage& drawing, QColor under, int threshold);

// Copies `image` to the place `rect` names on `sheet`.
void Place(QImage& sheet, const parvek::sprites::Rect& rect, const QImage& image);

QColor Mix(const QColor& a, const QColor& b, double t);

// The line that joins a matched pair in play: white, red and yellow passes
// 6, 4 and 2 pixels wide, times `scale`.
void DrawPathLine(QPainter& painter, const QPolygonF& points, double scale);

}  // namespace artgen
