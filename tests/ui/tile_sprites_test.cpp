// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/tile_sprites.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>

namespace parvek {
namespace {

// A sheet whose masks are random black-and-white shapes and whose sprites are
// random colours where their mask is black and black elsewhere, as the
// sheets are drawn.
QImage RandomSheet(std::mt19937& random) {
  QImage sheet(sprites::kTileSheet.w, sprites::kTileSheet.h, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  auto fill = [&](sprites::Rect sprite, sprites::Rect mask) {
    for (int y = 0; y < sprite.h; ++y) {
      for (int x = 0; x < sprite.w; ++x) {
        const bool opaque = random() % 3 != 0;
        sheet.setPixel(mask.x + x, mask.y + y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        sheet.setPixel(sprite.x + x, sprite.y + y, opaque ? random() | 0xff000000u : qRgb(0, 0, 0));
      }
    }
  };
  for (int f = 0; f < sprites::kFaceCount; ++f) fill(sprites::FaceRect(f), sprites::FaceMaskRect(f));
  // All frames share one mask: draw it once with the first frame, then the
  // other frames' colours inside its shape.
  fill(sprites::FrameRect(0), sprites::kFrameMask);
  for (int s = 0; s < sprites::kFrameStyleCount; ++s) {
    for (sprites::Rect r : {sprites::FrameRect(s), sprites::HighlightedFrameRect(s)}) {
      for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
          const bool opaque = qRed(sheet.pixel(sprites::kFrameMask.x + x, sprites::kFrameMask.y + y)) == 0;
          sheet.setPixel(r.x + x, r.y + y, opaque ? random() | 0xff000000u : qRgb(0, 0, 0));
        }
    }
  }
  return sheet;
}

QImage RandomImage(std::mt19937& random, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, random() | 0xff000000u);
  return image;
}

// The two copies the sheets are made for: the mask ANDed, the sprite ORed.
void MaskThenSprite(QImage& dest, QPoint at, const QImage& sheet, QRect sprite, QRect mask) {
  QPainter p(&dest);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(at, sheet, mask);
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(at, sheet, sprite);
}

TEST(TileSprites, OneDrawGivesThePixelsOfMaskAndSprite) {
  std::mt19937 random(7);
  const QImage sheet = RandomSheet(random);
  const TileSprites sprites(sheet);
  const QImage background = RandomImage(random, {120, 120});
  const QPoint at(13, 17);

  auto check = [&](const QImage& ready, sprites::Rect sprite, sprites::Rect mask, const char* what, int n) {
    QImage expected = background, got = background;
    MaskThenSprite(expected, at, sheet, ToQRect(sprite), ToQRect(mask));
    QPainter(&got).drawImage(at, ready);
    EXPECT_EQ(got, expected) << what << " " << n;
  };
  for (int f : {0, 8, 9, 35, 41}) check(*sprites.Face(f), sprites::FaceRect(f), sprites::FaceMaskRect(f), "face", f);
  for (int s = 0; s < sprites::kFrameStyleCount; ++s) {
    check(sprites.Frame(s, false), sprites::FrameRect(s), sprites::kFrameMask, "frame", s);
    check(sprites.Frame(s, true), sprites::HighlightedFrameRect(s), sprites::kFrameMask, "highlighted", s);
  }
  EXPECT_EQ(sprites.Face(42), nullptr);
  EXPECT_EQ(sprites.Face(-1), nullptr);
}

}  // namespace
}  // namespace parvek
