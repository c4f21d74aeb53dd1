#include "tile_sheet.h"

#include <QPainter>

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
  return ToMaskedSprite(DrawFace(face, scale), TileSurface(), kFaceThreshold);
}

MaskedSprite FrameSprite(int style, bool highlighted, int scale) {
  return ToMaskedSprite(DrawFrame(style, highlighted, scale), Qt::black, kFrameThreshold);
}

// The sprite with its mask turned into alpha, as the AND/OR drawing shows it.
QImage WithAlpha(const MaskedSprite& sprite) {
  QImage out = sprite.sprite.convertToFormat(QImage::Format_ARGB32);
  QImage alpha = sprite.mask.convertToFormat(QImage::Format_Grayscale8);
  alpha.invertPixels();
  out.setAlphaChannel(alpha);
  return out;
}

}  // namespace

QImage TileSheet() {
  QImage sheet(kTileSheet.w, kTileSheet.h, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  for (int face = 0; face < kFaceCount; ++face) {
    const MaskedSprite sprite = FaceSprite(face, 1);
    Place(sheet, FaceRect(face), sprite.sprite);
    Place(sheet, FaceMaskRect(face), sprite.mask);
  }
  for (int style = 0; style < kFrameStyleCount; ++style) {
    const MaskedSprite plain = FrameSprite(style, false, 1);
    Place(sheet, FrameRect(style), plain.sprite);
    Place(sheet, HighlightedFrameRect(style), FrameSprite(style, true, 1).sprite);
    Place(sheet, kFrameMask, plain.mask);
  }
  return sheet;
}

QImage TilePicture(int face, int frameStyle, bool highlighted, int scale) {
  QImage tile = WithAlpha(FrameSprite(frameStyle, highlighted, scale));
  QPainter painter(&tile);
  painter.drawImage(0, 0, WithAlpha(FaceSprite(face, scale)));
  painter.end();
  return tile;
}

}  // namespace artgen
