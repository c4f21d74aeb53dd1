#include "ui/render/screens.h"

#include <QPainter>

#include "core/pictures/sprite_layout.h"
#include "core/support/rounding.h"
#include "ui/render/tile_sprites.h"

namespace parvek {

void PaintTitleScreen(QImage& show, const QImage& title, const QImage& interfaceSheet) {
  show.fill(Qt::black);
  QPainter p(&show);
  p.drawImage((show.width() - title.width()) / 2, (show.height() - title.height() - 30) / 2 - 20, title);
  const sprites::Rect banner = sprites::kTitleBanner;
  p.drawImage(QPoint((show.width() - banner.w) / 2, show.height() - 100), interfaceSheet, ToQRect(banner));
}

void PaintPauseScreen(QImage& show, const QImage& pause) {
  show.fill(Qt::black);
  QPainter p(&show);
  p.drawImage((show.width() - pause.width()) / 2, (show.height() - pause.height() - 110) / 2 - 20, pause);
}

QImage LevelBackground(QSize board, const QImage& levelPicture) {
  QImage background(board, QImage::Format_RGB32);
  background.fill(Qt::black);
  QPainter p(&background);
  // Halves go to the even neighbour: (98, 52) for the 573 x 417 holder.
  p.drawImage(RoundToInt32((board.width() - levelPicture.width()) / 2.0),
              RoundToInt32((board.height() - levelPicture.height() - 80) / 2.0), levelPicture);
  return background;
}

}  // namespace parvek
