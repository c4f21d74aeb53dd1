// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_sheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "art_kit.h"
#include "tile_faces.h"
#include "tile_frames.h"

namespace artgen {
namespace {

using namespace parvek::sprites;

// Partly transparent face pixels at least this opaque are kept, blended over
// the tile's top; frames keep what is at least half opaque.
constexpr int kFaceThreshold = 80;
constexpr int kFrameThreshold = 128;

MaskedSprite FaceSprite(int face, int scale) {
  // The face's partly transparent edge pixels are flattened against the tile's top colour, so they
  // blend where the face sits on a tile. Frames flatten against black, the sheet's background.
  return ToMaskedSprite(DrawFace(face, scale), TileSurface(), kFaceThreshold);
}

MaskedSprite FrameSprite(int style, bool highlighted, int scale) {
  return ToMaskedSprite(DrawFrame(style, highlighted, scale), Qt::black, kFrameThreshold);
}

// The sprite with its mask turned into alpha, as the AND/OR drawing shows it.
QImage WithAlpha(const MaskedSprite& sprite) {
  QImage out = sprite.sprite.convertToFormat(QImage::Format_ARGB32);
  QImage alpha = sprite.mask.convertToFormat(QImage::Format_Grayscale8);
  // Inverting makes the mask's dark pixels, where the AND/OR drawing keeps the sprite, fully
  // opaque.
  alpha.invertPixels();
  out.setAlphaChannel(alpha);
  return out;
}

}  // namespace

// Everything not placed stays black.
QImage TileSheet(int scale) {
  QImage sheet(kTileSheet.w * scale, kTileSheet.h * scale, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  for (int face = 0; face < kFaceCount; ++face) {
    const MaskedSprite sprite = FaceSprite(face, scale);
    Place(sheet, Scaled(FaceRect(face), scale), sprite.sprite);
    Place(sheet, Scaled(FaceMaskRect(face), scale), sprite.mask);
  }
  for (int style = 0; style < kFrameStyleCount; ++style) {
    const MaskedSprite plain = FrameSprite(style, false, scale);
    Place(sheet, Scaled(FrameRect(style), scale), plain.sprite);
    Place(sheet, Scaled(HighlightedFrameRect(style), scale), FrameSprite(style, true, scale).sprite);
    // Every style writes its plain mask to the same kFrameMask place, so the last style's mask is
    // the one kept.
    Place(sheet, Scaled(kFrameMask, scale), plain.mask);
  }
  return sheet;
}

void DrawTile(QPainter& painter, QPointF at, int face, int frameStyle, bool highlighted, int size) {
  // The sprite is rendered at the painter's device resolution, rounded up and never below 1. For
  // example, a device scale of 1.5 with size 2 gives ceil(1.5) = 2, so pixels = 4. The result is
  // then drawn smoothly into the rect that is `size` times the frame size.
  const int pixels = size * std::max(1, static_cast<int>(std::ceil(painter.deviceTransform().m11())));
  QImage tile = WithAlpha(FrameSprite(frameStyle, highlighted, pixels));
  QPainter onTile(&tile);
  // The face goes over the frame at (0, 0), so its top-left corner meets the frame's top-left
  // corner, on the tile's top.
  onTile.drawImage(0, 0, WithAlpha(FaceSprite(face, pixels)));
  onTile.end();
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(at, QSizeF(kFrameSize.w, kFrameSize.h) * size), tile);
  painter.restore();
}

}  // namespace artgen
