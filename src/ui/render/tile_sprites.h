// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile sheet cut into ready sprites. The sheet keeps each sprite beside a
// mask (black where the sprite is opaque, white elsewhere); here each pair
// becomes one premultiplied ARGB image, so that one SourceOver draw gives the
// pixels of the mask-AND, sprite-OR pair of copies, in a fraction of the time.
#include <QImage>
#include <QRect>
#include <array>

#include "core/pictures/sprite_layout.h"

namespace parvek {

// One sprite with its mask, from the same sheet, in pixels of the sheet; the
// sprite keeps the sheet's device pixel ratio.
QImage MaskedSprite(const QImage& sheet, QRect sprite, QRect mask);

QRect ToQRect(sprites::Rect r);
// Where a sprite lies in the pixels of `sheet`, which may be drawn at 2x.
QRect SheetRect(const QImage& sheet, sprites::Rect r);

class TileSprites {
 public:
  explicit TileSprites(const QImage& sheet);

  // Nothing for a face outside 0 to 41.
  const QImage* Face(int face) const;
  // The frame of `style` (taken modulo 6), plain or highlighted.
  const QImage& Frame(int style, bool highlighted) const;

 private:
  std::array<QImage, sprites::kFaceCount> faces_;
  std::array<QImage, sprites::kFrameStyleCount> frames_;
  std::array<QImage, sprites::kFrameStyleCount> highlighted_;
};

}  // namespace parvek
