#include "render/pictures.h"

#include <QPainter>

#include "render/sprite_layout.h"

namespace parvek {
namespace {

QImage Load(const char* resource, sprites::Size size) { return FitPicture(QImage(resource), size.w, size.h); }

}  // namespace

QImage FitPicture(const QImage& picture, int w, int h) {
  QImage fitted(w, h, QImage::Format_RGB32);
  fitted.fill(Qt::black);
  if (!picture.isNull()) {
    QPainter p(&fitted);
    p.drawImage(0, 0, picture);
  }
  return fitted;
}

Pictures LoadPictures() {
  Pictures p;
  p.tiles = Load(":/art/tiles.png", sprites::kTileSheet);
  p.interface = Load(":/art/interface.png", sprites::kInterfaceSheet);
  p.title = Load(":/art/title.png", sprites::kTitlePicture);
  p.pause = Load(":/art/pause.png", sprites::kPausePicture);
  p.splash = Load(":/art/splash.png", sprites::kSplashPicture);
  p.help = Load(":/art/help.png", sprites::kHelpPicture);
  p.icon = QImage(":/art/icon.png");
  return p;
}

}  // namespace parvek
