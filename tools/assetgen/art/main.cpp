// parvek-artgen IMAGE_DIR PACK_DIR: draws the game's pictures into IMAGE_DIR
// and writes the three level picture packs into PACK_DIR.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <string>

#include "art_kit.h"
#include "core/pictures/level_pack.h"
#include "interface_sheet.h"
#include "level_packs.h"
#include "pictures.h"
#include "tile_sheet.h"

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "parvek-artgen: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  return true;
}

bool WritePng(const QString& dir, const char* name, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    std::fprintf(stderr, "parvek-artgen: cannot encode %s\n", name);
    return false;
  }
  return WriteBytes(QDir(dir).filePath(QString::fromLatin1(name)), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: parvek-artgen IMAGE_DIR PACK_DIR\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  if (!artgen::MingFontInstalled()) {
    std::fprintf(stderr, "parvek-artgen: the font \"%s\" is missing; install the Debian package fonts-arphic-uming\n",
                 artgen::kMingFamily);
    return 1;
  }
  const QString imageDir = QString::fromLocal8Bit(argv[1]);
  bool ok = QDir().mkpath(imageDir);
  ok = ok && WritePng(imageDir, "tiles.png", artgen::TileSheet());
  ok = ok && WritePng(imageDir, "interface.png", artgen::InterfaceSheet());
  ok = ok && WritePng(imageDir, "title.png", artgen::TitlePicture());
  ok = ok && WritePng(imageDir, "pause.png", artgen::PausePicture());
  ok = ok && WritePng(imageDir, "splash.png", artgen::SplashPicture());
  ok = ok && WritePng(imageDir, "help.png", artgen::HelpPicture());
  ok = ok && WritePng(imageDir, "icon.png", artgen::IconPicture());
  const QString packDir = QString::fromLocal8Bit(argv[2]);
  ok = ok && QDir().mkpath(packDir);
  for (int difficulty = 0; ok && difficulty < 3; ++difficulty) {
    const std::optional<QByteArray> pack = artgen::LevelPack(difficulty);
    const QString path = QDir(packDir).filePath(QString::fromStdString(parvek::LevelPackFileName(difficulty)));
    if (!pack) std::fprintf(stderr, "parvek-artgen: cannot encode JPEG pictures (is Qt's JPEG plugin installed?)\n");
    ok = pack && WriteBytes(path, *pack);
  }
  return ok ? 0 : 1;
}
