// SPDX-License-Identifier: GPL-3.0-or-later
// parvek-artgen IMAGE_DIR PACK_DIR: draws the game's pictures into IMAGE_DIR
// and writes the three level picture packs into PACK_DIR.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "art_kit.h"
#include "core/pictures/level_pack.h"
#include "core/pictures/picture_files.h"
#include "interface_sheet.h"
#include "level_packs.h"
#include "pictures.h"
#include "tile_sheet.h"

namespace {

// QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed or short
// write leaves any earlier file as it was.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "parvek-artgen: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  return true;
}

// Encoding happens fully in memory first, so nothing is written to disk when PNG encoding fails.
bool WritePng(const QString& dir, const QString& name, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    std::fprintf(stderr, "parvek-artgen: cannot encode %s\n", qPrintable(name));
    return false;
  }
  return WriteBytes(QDir(dir).filePath(name), bytes);
}

// Every picture of the program at 1x as NAME.png and at 2x as NAME@2x.png,
// those with words also in the other languages (NAME-en.png and so on), and
// the icon in the sizes a desktop asks for as icon-SIZE.png.
bool WritePictures(const QString& dir) {
  struct Picture {
    const char* name;
    std::function<QImage(int scale, parvek::Language language)> draw;
    bool worded;  // drawn in each language
  };
  // Tiles and icon ignore the language argument. The worded entries pass functions whose signature
  // already matches `draw`.
  const Picture pictures[] = {
      {"tiles", [](int scale, parvek::Language) { return artgen::TileSheet(scale); }, false},
      {"icon", [](int scale, parvek::Language) { return artgen::IconPicture(parvek::sprites::kIconPicture.w * scale); },
       false},
      {"interface", artgen::InterfaceSheet, true},
      {"title", artgen::TitlePicture, true},
      {"pause", artgen::PausePicture, true},
      {"splash", artgen::SplashPicture, true},
      {"help", artgen::HelpPicture, true},
  };
  for (const Picture& picture : pictures) {
    for (const parvek::Language language : parvek::kLanguages) {
      // Only worded pictures are drawn in every language; the others are drawn once, for
      // Traditional.
      if (language != parvek::Language::Traditional && !picture.worded) continue;
      // Each picture is drawn at 1x and at kHighDensity; PictureFileName turns name, scale and
      // language into the file name.
      for (const int scale : {1, parvek::sprites::kHighDensity}) {
        const QString file = QString::fromStdString(parvek::PictureFileName(picture.name, scale, language));
        // The first failure stops all further output.
        if (!WritePng(dir, file, picture.draw(scale, language))) return false;
      }
    }
  }
  // Desktop icons are drawn directly at each pixel size rather than scaled down from a larger
  // image.
  for (const int pixels : artgen::kDesktopIconSizes) {
    if (!WritePng(dir, QString("icon-%1.png").arg(pixels), artgen::IconPicture(pixels))) return false;
  }
  return true;
}

}  // namespace

// Exits 2 on wrong usage, 1 on any failure and 0 when everything was written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: parvek-artgen IMAGE_DIR PACK_DIR\n");
    return 2;
  }
  // A QGuiApplication must exist before fonts can be queried or text painted.
  QGuiApplication app(argc, argv);
  // Checked before any drawing, because the pictures' words need this font.
  if (!artgen::MingFontInstalled()) {
    std::fprintf(stderr, "parvek-artgen: the font \"%s\" is missing; install the Debian package fonts-arphic-uming\n",
                 artgen::kMingFamily);
    return 1;
  }
  const QString imageDir = QString::fromLocal8Bit(argv[1]);
  bool ok = QDir().mkpath(imageDir);
  // The `&&` chain stops at the first failure, so packs are attempted only after every picture has
  // been written.
  ok = ok && WritePictures(imageDir);
  const QString packDir = QString::fromLocal8Bit(argv[2]);
  ok = ok && QDir().mkpath(packDir);
  // The loop also ends as soon as `ok` turns false, so a failed pack stops the later ones.
  for (int difficulty = 0; ok && difficulty < 3; ++difficulty) {
    const std::optional<QByteArray> pack = artgen::LevelPack(difficulty);
    const QString path = QDir(packDir).filePath(QString::fromStdString(parvek::LevelPackFileName(difficulty)));
    if (!pack) std::fprintf(stderr, "parvek-artgen: cannot encode JPEG pictures (is Qt's JPEG plugin installed?)\n");
    // A missing pack makes `ok` false without writing anything at `path`.
    ok = pack && WriteBytes(path, *pack);
  }
  return ok ? 0 : 1;
}
