// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/screens.h"

#include <QPainter>

#include "core/pictures/sprite_layout.h"
#include "core/support/rounding.h"
#include "ui/render/tile_sprites.h"

namespace parvek {

namespace {

// Sizes in logical pixels, whatever the image's device pixel ratio.
QSize Logical(const QImage& image) { return image.deviceIndependentSize().toSize(); }

}  // namespace

void PaintTitleScreen(QImage& show, const QImage& title, const QImage& interfaceSheet) {
  const QSize s = Logical(show), t = Logical(title);
  show.fill(Qt::black);
  QPainter p(&show);
  p.drawImage((s.width() - t.width()) / 2, (s.height() - t.height() - 30) / 2 - 20, title);
  const sprites::Rect banner = sprites::kTitleBanner;
  p.drawImage(QPoint((s.width() - banner.w) / 2, s.height() - 100), interfaceSheet, SheetRect(interfaceSheet, banner));
}

void PaintPauseScreen(QImage& show, const QImage& pause) {
  const QSize s = Logical(show), t = Logical(pause);
  show.fill(Qt::black);
  QPainter p(&show);
  p.drawImage((s.width() - t.width()) / 2, (s.height() - t.height() - 110) / 2 - 20, pause);
}

void PaintLevelBackground(QImage& background, const QImage& levelPicture) {
  const QSize board = Logical(background);
  background.fill(Qt::black);
  QPainter p(&background);
  // The level pictures come in one size only: enlarged, smoothly.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize picture = Logical(levelPicture);
  // Halves go to the even neighbour: (98, 52) for the 573 x 417 holder.
  p.drawImage(RoundToInt32((board.width() - picture.width()) / 2.0),
              RoundToInt32((board.height() - picture.height() - 80) / 2.0), levelPicture);
}

}  // namespace parvek
