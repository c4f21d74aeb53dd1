// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>

namespace artgen {

// Compares the family name exactly against the families the font database lists, so only a font
// registered under exactly that name counts.
bool MingFontInstalled() { return QFontDatabase::families().contains(QString::fromLatin1(kMingFamily)); }

// The pixel size is rounded to a whole pixel, so 13.7 becomes 14 and 14.5 becomes 15. With
// NoFontMerging, glyphs missing from the Ming font are not taken from another family. Without
// hinting, outline shapes do not snap to the pixel grid, so paths scale evenly.
QFont MingFont(double pixelSize) {
  QFont font(QString::fromLatin1(kMingFamily));
  font.setPixelSize(qRound(pixelSize));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Steps down by half a pixel from `largest` until the text fits or the size reaches 6. A text
// still too wide at 6 is returned at 6. A `largest` of 6 or less is returned unchanged. Because
// MingFont rounds, 14.5 and 15 are measured with the same 15-pixel font, so some steps repeat a
// measurement.
double FittingSize(const QString& text, double width, double largest) {
  double size = largest;
  while (size > 6 && QFontMetricsF(MingFont(size)).horizontalAdvance(text) > width) size -= 0.5;
  return size;
}

// The text is laid out with its baseline at y = 0 and then moved as a whole. Horizontally, its ink
// centre lands on `centre.x()`.
QPainterPath TextPath(const QString& text, double pixelSize, QPointF centre) {
  const QFont font = MingFont(pixelSize);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  // Latin text sits on its baseline, so that descenders do not lift a word;
  // Chinese characters fill their square and are centred by their ink.
  const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x2E80; });
  // For Latin text, the middle of the cap height goes to `centre.y()`. With a cap height of 10,
  // for example, y = -5 lands on the centre whatever the descenders do. A single character at or
  // above code point 0x2E80 makes the whole string centre by its ink box instead.
  const double middle = latin ? -QFontMetricsF(font).capHeight() / 2 : ink.center().y();
  return path.translated(centre - QPointF(ink.center().x(), middle));
}

// Draws in three passes, from the bottom up. The outline pen is widened by `weight`, so
// `outlineWidth` stays visible beyond the thickened letters. With weight 1 and outline 0.8, the
// pens are 2.6 and 1, reaching 1.3 and 0.5 past the glyph edge, which leaves 0.8 of outline
// showing. save/restore keeps the caller's pen, brush and hints.
void DrawText(QPainter& painter, const QString& text, double pixelSize, QPointF centre, const QBrush& fill,
              const QColor& outline, double outlineWidth, double weight) {
  const QPainterPath path = TextPath(text, pixelSize, centre);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (outlineWidth > 0) {
    // This must come before the fill passes, which cover its inner half.
    painter.strokePath(path, QPen(outline, weight + 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  if (weight > 0) painter.strokePath(path, QPen(fill, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, fill);
  painter.restore();
}

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The pixel size is `size` times `ratio`, rounded; 300x200 at ratio 2 gives 600x400. The device
// pixel ratio lets a painter keep drawing in the units of `size`.
QImage Canvas(QSize size, qreal ratio, QImage::Format format) {
  QImage image((QSizeF(size) * ratio).toSize(), format);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

// With size 30x20 and scale 4, drawing happens on a 120x80 transparent image that is then smoothed
// down to 30x20. The painter's scale means `draw` never sees the larger size.
QImage Supersampled(QSize size, int scale, const std::function<void(QPainter&)>& draw) {
  QImage big = Transparent(size * scale);
  {
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    draw(painter);
  }
  // Converts back to premultiplied ARGB whatever format the scaled copy comes out in.
  return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Because the source is premultiplied, adding `under` weighted by 255 - alpha is "over"
// compositing. For example, half-opaque red (a = 128, r = 128) over white gives 128 + 255·127/255
// = 255 red and 127 green and blue. A threshold of 0 keeps every pixel.
MaskedSprite ToMaskedSprite(const QImage& drawing, QColor under, int threshold) {
  const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  MaskedSprite out{QImage(source.size(), QImage::Format_RGB32), QImage(source.size(), QImage::Format_RGB32)};
  for (int y = 0; y < source.height(); ++y) {
    // All three images hold 32 bits per pixel, so each scan line reads as an array of QRgb.
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* sprite = reinterpret_cast<QRgb*>(out.sprite.scanLine(y));
    auto* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < threshold) {
        sprite[x] = qRgb(0, 0, 0);
        mask[x] = qRgb(255, 255, 255);
        continue;
      }
      const int rest = 255 - a;
      sprite[x] = qRgb(qRed(in[x]) + under.red() * rest / 255, qGreen(in[x]) + under.green() * rest / 255,
                       qBlue(in[x]) + under.blue() * rest / 255);
      mask[x] = qRgb(0, 0, 0);
    }
  }
  return out;
}

// Source composition replaces the sheet's pixels instead of blending onto them. Only the top-left
// `rect.w` by `rect.h` of `image` is copied. The painter ends when the function returns.
void Place(QImage& sheet, const parvek::sprites::Rect& rect, const QImage& image) {
  QPainter painter(&sheet);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(rect.x, rect.y), image, QRect(0, 0, rect.w, rect.h));
}

// Linear interpolation of each channel, alpha included: t = 0 gives `a`, t = 1 gives `b`, and t =
// 0.5 gives (100, 0, 0) between black and (200, 0, 0).
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The widest pass goes first, so each narrower pass lies on top of it. This leaves 1 pixel of
// white and 1 of red on each side of a 2-pixel yellow core, times `scale`. Square caps and miter
// joins keep the corners sharp.
void DrawPathLine(QPainter& painter, const QPolygonF& points, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const auto& [width, colour] : {std::pair{6.0, QColor(255, 255, 255)}, std::pair{4.0, QColor(255, 0, 0)},
                                      std::pair{2.0, QColor(255, 255, 0)}}) {
    painter.setPen(QPen(colour, width * scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(points);
  }
  painter.restore();
}

}  // namespace artgen
