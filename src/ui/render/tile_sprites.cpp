// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/tile_sprites.h"

#include <algorithm>

namespace parvek {

// Copies the four fields one for one, with no scaling.
QRect ToQRect(sprites::Rect r) { return {r.x, r.y, r.w, r.h}; }

// The layout rect is passed to sprites::Scaled with the sheet's device pixel ratio rounded to a
// whole number, so the same layout serves a sheet drawn at 1x or 2x.
QRect SheetRect(const QImage& sheet, sprites::Rect r) {
  return ToQRect(sprites::Scaled(r, qRound(sheet.devicePixelRatio())));
}

QImage MaskedSprite(const QImage& sheet, QRect sprite, QRect mask) {
  // Both copies become RGB32 so that each scanline can be read as one QRgb per pixel, whatever
  // format the sheet is stored in.
  const QImage colours = sheet.copy(sprite).convertToFormat(QImage::Format_RGB32);
  const QImage shape = sheet.copy(mask).convertToFormat(QImage::Format_RGB32);
  // The output takes the sprite's size, and the mask is read row by row at that size, so the mask
  // rect must be at least as large as the sprite rect.
  QImage out(sprite.size(), QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(sheet.devicePixelRatio());
  for (int y = 0; y < out.height(); ++y) {
    const QRgb* c = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
    const QRgb* m = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Each channel is clamped to the alpha so the result stays valid premultiplied ARGB: a mask
    // grey of 128 gives alpha 127, and a red of 200 is stored as 127.
    for (int x = 0; x < out.width(); ++x) {
      // A white mask lets the destination through; a black one covers it.
      const int a = 255 - qGray(m[x]);
      o[x] = qRgba(std::min(qRed(c[x]), a), std::min(qGreen(c[x]), a), std::min(qBlue(c[x]), a), a);
    }
  }
  return out;
}

TileSprites::TileSprites(const QImage& sheet) {
  for (int f = 0; f < sprites::kFaceCount; ++f)
    faces_[f] = MaskedSprite(sheet, SheetRect(sheet, sprites::FaceRect(f)), SheetRect(sheet, sprites::FaceMaskRect(f)));
  // Every frame style, plain and highlighted, is cut with this one shared mask.
  const QRect mask = SheetRect(sheet, sprites::kFrameMask);
  for (int s = 0; s < sprites::kFrameStyleCount; ++s) {
    frames_[s] = MaskedSprite(sheet, SheetRect(sheet, sprites::FrameRect(s)), mask);
    highlighted_[s] = MaskedSprite(sheet, SheetRect(sheet, sprites::HighlightedFrameRect(s)), mask);
  }
}

const QImage* TileSprites::Face(int face) const {
  // Out of range gives null rather than reading past the array.
  if (face < 0 || face >= sprites::kFaceCount) return nullptr;
  return &faces_[face];
}

const QImage& TileSprites::Frame(int style, bool highlighted) const {
  // The double modulo also wraps negative styles: with six styles, -1 gives (-1 + 6) % 6 = 5.
  const int s = ((style % sprites::kFrameStyleCount) + sprites::kFrameStyleCount) % sprites::kFrameStyleCount;
  return highlighted ? highlighted_[s] : frames_[s];
}

}  // namespace parvek
