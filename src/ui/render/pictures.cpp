// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/pictures.h"

#include <QImageReader>
#include <QPainter>

#include "core/pictures/sprite_layout.h"

namespace parvek {
namespace {

// Our pictures are PNG, which Qt reads itself: told so, it loads none of its
// image format plugins (JPEG's among them) to ask each whether it reads them.
QImage ReadPng(const std::string& path, int scale) {
  QImageReader reader(QString::fromStdString(path), "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  // Pictures for scale 2 have twice the pixels; the ratio makes painters place them in logical
  // pixels.
  image.setDevicePixelRatio(scale);
  return image;
}

QImage Load(art::Picture picture, sprites::Size size, int scale, Language language) {
  // A picture that cannot be read comes back null, and FitPicture turns it into black at the
  // proper size.
  return FitPicture(ReadPicture(picture, scale, language), size.w, size.h, scale);
}

}  // namespace

QImage ReadPicture(art::Picture picture, int scale, Language language) {
  QImage image = ReadPng(art::ResourcePath(picture, scale, language), scale);
  // For any language but Traditional, a picture that is missing is read again from the path made
  // without a language.
  if (image.isNull() && language != Language::Traditional) image = ReadPng(art::ResourcePath(picture, scale), scale);
  return image;
}

QImage Surface(QSize size, int scale) {
  QImage surface(size * scale, QImage::Format_RGB32);
  surface.setDevicePixelRatio(scale);
  surface.fill(Qt::black);
  return surface;
}

QImage FitPicture(const QImage& picture, int w, int h, int scale) {
  // Only an exact match in format, device size and ratio is returned as it is, sharing its data.
  // For example, a 573 x 417 RGB32 picture at ratio 1 is returned as is for w 573 and h 417.
  if (picture.format() == QImage::Format_RGB32 && picture.size() == QSize(w, h) * scale &&
      picture.devicePixelRatio() == scale) {
    return picture;
  }
  QImage fitted = Surface(QSize(w, h), scale);
  // The picture is drawn at the top-left corner. A larger one is cut off at the surface's edges,
  // and a smaller one is padded by the surface's black.
  if (!picture.isNull()) {
    QPainter p(&fitted);
    p.drawImage(0, 0, picture);
  }
  return fitted;
}

QImage LoadSplash(int scale, Language language) {
  return Load(art::Picture::kSplash, sprites::kSplashPicture, scale, language);
}

Pictures LoadPictures(int scale, Language language) {
  Pictures p;
  p.scale = scale;
  // The tiles always use the Traditional sheet, since they are not among the pictures with words.
  p.tiles = Lazy<TileSprites>::Soon(
      [scale] { return TileSprites(Load(art::Picture::kTiles, sprites::kTileSheet, scale, Language::Traditional)); });
  // The pictures with words are made here the same way a later language change makes them.
  ChangeLanguage(p, language);
  // The icon is read at once on this thread and is never fitted to a size.
  p.icon = ReadPicture(art::Picture::kIcon, scale, Language::Traditional);
  return p;
}

void ChangeLanguage(Pictures& p, Language language) {
  const int scale = p.scale;
  p.language = language;
  // Each lambda copies scale and language, so later changes to `p` cannot alter a picture that is
  // already being made.
  p.interface = Lazy<QImage>::Soon(
      [scale, language] { return Load(art::Picture::kInterface, sprites::kInterfaceSheet, scale, language); });
  p.title = Lazy<QImage>::Soon(
      [scale, language] { return Load(art::Picture::kTitle, sprites::kTitlePicture, scale, language); });
  // The pause, splash and help pictures are made only on first use, on the thread that uses them.
  p.pause = Lazy<QImage>::WhenNeeded(
      [scale, language] { return Load(art::Picture::kPause, sprites::kPausePicture, scale, language); });
  p.splash = Lazy<QImage>::WhenNeeded([scale, language] { return LoadSplash(scale, language); });
  p.help = Lazy<QImage>::WhenNeeded(
      [scale, language] { return Load(art::Picture::kHelp, sprites::kHelpPicture, scale, language); });
}

}  // namespace parvek
