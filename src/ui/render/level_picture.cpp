// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/level_picture.h"

#include <QFile>

#include "core/pictures/level_pack.h"
#include "core/pictures/sprite_layout.h"
#include "ui/render/pictures.h"
#include "ui/shipped_files.h"

namespace parvek {
namespace {

// FitPicture turns a null image into a black surface of the holder's size; this stays until a
// level's picture loads.
QImage BlackHolder() { return FitPicture(QImage(), sprites::kLevelPicture.w, sprites::kLevelPicture.h); }

}  // namespace

LevelPictureHolder::LevelPictureHolder() : picture_(BlackHolder()) {}

void LevelPictureHolder::Load(const QString& packPath, int level) {
  QFile file(packPath);
  // Each early return leaves the picture unchanged, so the previous picture, or black, stays.
  if (packPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  const LevelPicturePack pack(bytes.toStdString());
  if (pack.fault() != PackFault::kNone) return;
  const PackEntryData entry = pack.LevelPicture(level);
  if (entry.fault != PackFault::kNone) return;
  QImage decoded;
  // loadFromData leaves `decoded` null when the bytes are no picture, and fitting a null image
  // gives black.
  decoded.loadFromData(reinterpret_cast<const uchar*>(entry.bytes.data()), static_cast<int>(entry.bytes.size()));
  picture_ = FitPicture(decoded, sprites::kLevelPicture.w, sprites::kLevelPicture.h);
}

QString LevelPackPath(int difficultyIndex, const QString& programDir, const QString& installedDir) {
  // The difficulty index picks the pack's file name, and ShippedFilePath searches the two folders
  // for it.
  return ShippedFilePath(QString::fromStdString(LevelPackFileName(difficultyIndex)), programDir, installedDir);
}

}  // namespace parvek
