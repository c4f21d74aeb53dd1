#include "ui/render/pictures.h"

#include <QPainter>

#include "assets/art/art_resources.h"
#include "core/pictures/sprite_layout.h"

namespace parvek {
namespace {

QImage Load(art::Picture picture, sprites::Size size) {
  return FitPicture(QImage(art::ResourcePath(picture)), size.w, size.h);
}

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
  p.tiles = Load(art::Picture::kTiles, sprites::kTileSheet);
  p.interface = Load(art::Picture::kInterface, sprites::kInterfaceSheet);
  p.title = Load(art::Picture::kTitle, sprites::kTitlePicture);
  p.pause = Load(art::Picture::kPause, sprites::kPausePicture);
  p.splash = Load(art::Picture::kSplash, sprites::kSplashPicture);
  p.help = Load(art::Picture::kHelp, sprites::kHelpPicture);
  p.icon = QImage(art::ResourcePath(art::Picture::kIcon));
  return p;
}

}  // namespace parvek
