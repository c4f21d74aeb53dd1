// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/pictures.h"

#include <QImageReader>
#include <QPainter>

#include "assets/art/art_resources.h"
#include "core/pictures/sprite_layout.h"

namespace parvek {
namespace {

// Our pictures are PNG, which Qt reads itself: told so, it loads none of its
// image format plugins (JPEG's among them) to ask each whether it reads them.
QImage ReadPicture(art::Picture picture, int scale) {
  QImageReader reader(art::ResourcePath(picture, scale), "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  image.setDevicePixelRatio(scale);
  return image;
}

QImage Load(art::Picture picture, sprites::Size size, int scale) {
  const QImage image = ReadPicture(picture, scale);
  return FitPicture(image, size.w, size.h, scale);
}

}  // namespace

QImage Surface(QSize size, int scale) {
  QImage surface(size * scale, QImage::Format_RGB32);
  surface.setDevicePixelRatio(scale);
  surface.fill(Qt::black);
  return surface;
}

QImage FitPicture(const QImage& picture, int w, int h, int scale) {
  if (picture.format() == QImage::Format_RGB32 && picture.size() == QSize(w, h) * scale &&
      picture.devicePixelRatio() == scale) {
    return picture;
  }
  QImage fitted = Surface(QSize(w, h), scale);
  if (!picture.isNull()) {
    QPainter p(&fitted);
    p.drawImage(0, 0, picture);
  }
  return fitted;
}

QImage LoadSplash(int scale) { return Load(art::Picture::kSplash, sprites::kSplashPicture, scale); }

Pictures LoadPictures(int scale) {
  Pictures p;
  p.scale = scale;
  p.tiles = Lazy<TileSprites>::Soon([scale] { return TileSprites(Load(art::Picture::kTiles, sprites::kTileSheet, scale)); });
  p.interface = LoadInterfaceSheet(scale, p.interfaceLanguage);
  p.title = Lazy<QImage>::Soon([scale] { return Load(art::Picture::kTitle, sprites::kTitlePicture, scale); });
  p.pause = Lazy<QImage>::WhenNeeded([scale] { return Load(art::Picture::kPause, sprites::kPausePicture, scale); });
  p.splash = Lazy<QImage>::WhenNeeded([scale] { return LoadSplash(scale); });
  p.help = Lazy<QImage>::WhenNeeded([scale] { return Load(art::Picture::kHelp, sprites::kHelpPicture, scale); });
  p.icon = ReadPicture(art::Picture::kIcon, scale);
  return p;
}

Lazy<QImage> LoadInterfaceSheet(int scale, Language language) {
  const art::Picture sheet = language == Language::Simplified ? art::Picture::kInterfaceSimplified
                             : language == Language::English  ? art::Picture::kInterfaceEnglish
                                                              : art::Picture::kInterface;
  return Lazy<QImage>::Soon([scale, sheet] { return Load(sheet, sprites::kInterfaceSheet, scale); });
}

}  // namespace parvek
