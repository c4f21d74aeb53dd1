// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_packs.h"

#include <QBuffer>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "art_kit.h"
#include "core/pictures/level_pack.h"
#include "landscapes.h"
#include "plaque.h"

namespace artgen {
namespace {

using parvek::sprites::kLevelPicture;

// Each difficulty has its time of day, and each level its scene; levels start
// at a different scene in each difficulty so no two packs open alike.
SceneLight LightOf(int difficulty) {
  // Difficulty 0 gives dawn and 1 gives dusk; any other value, 2 included, falls through to night.
  return difficulty == 0 ? SceneLight::kDawn : difficulty == 1 ? SceneLight::kDusk : SceneLight::kNight;
}

// Difficulty 0 starts at scene 0, difficulty 1 at scene 4 and difficulty 2 at scene 8; the modulo
// wraps the rest. For example, difficulty 2 at level 5 gives (5 + 8) % 11 = 2. Both arguments must
// be non-negative, or the result goes negative.
int SceneOf(int difficulty, int level) { return (level + 4 * difficulty) % kSceneCount; }

// Indexed by difficulty, so only 0 to 2 are valid; the word starts the name of each level entry in
// the pack.
const char* const kDifficultyWords[3] = {"易", "中", "難"};

// Encodes into memory at quality 88. It returns nothing when Qt cannot save the image as JPEG, so
// callers can give up before anything is written.
std::optional<std::string> Jpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", 88)) return std::nullopt;
  return bytes.toStdString();
}

// Every cover uses scene 0 in the difficulty's light. The difficulty also indexes `titles`, so it
// must be 0 to 2.
QImage Cover(int difficulty) {
  static const char* const titles[3] = {"Easy 晨", "Normal 暮", "Hard 夜"};
  QImage cover = Landscape(QSize(320, 240), 0, LightOf(difficulty));
  QPainter p(&cover);
  DrawPlaque(p, QRectF(60, 95, 200, 50), QString::fromUtf8(titles[difficulty]), 26);
  return cover;
}

// Lays out a 4 x 3 grid of 143 x 104 thumbnails on a 572 x 312 sheet. For example, level 7 goes to
// column 3, row 1, at (429, 104). Eleven levels fill eleven of the twelve cells, so the last cell
// keeps the black fill.
QImage SceneSheet(int difficulty) {
  const QSize thumb(143, 104);
  QImage sheet(thumb.width() * 4, thumb.height() * 3, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  for (int level = 0; level < 11; ++level) {
    const QImage small =
        LevelBackground(difficulty, level).scaled(thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(thumb.width() * (level % 4), thumb.height() * (level / 4), small);
  }
  return sheet;
}

}  // namespace

QImage LevelBackground(int difficulty, int level) {
  return Landscape(QSize(kLevelPicture.w, kLevelPicture.h), SceneOf(difficulty, level), LightOf(difficulty));
}

// Entries go in a fixed order: the cover, the scene sheet, then levels 01 to 11. If any picture
// fails to encode, the whole pack is dropped rather than written partly.
std::optional<QByteArray> LevelPack(int difficulty) {
  std::vector<parvek::LevelPackItem> items;
  const auto add = [&](const std::string& name, const QImage& image) {
    std::optional<std::string> bytes = Jpeg(image);
    if (bytes) items.push_back({name, std::move(*bytes)});
    return bytes.has_value();
  };
  if (!add("cover.jpg", Cover(difficulty)) || !add("scenes.jpg", SceneSheet(difficulty))) return std::nullopt;
  for (int level = 0; level < 11; ++level) {
    // Two digits plus the terminator; levels 0 to 10 become "01" to "11".
    char number[3];
    std::snprintf(number, sizeof number, "%02d", level + 1);
    const std::string name =
        std::string(kDifficultyWords[difficulty]) + number + kSceneNames[SceneOf(difficulty, level)] + ".jpg";
    if (!add(name, LevelBackground(difficulty, level))) return std::nullopt;
  }
  // The formatted pack is copied byte for byte into a QByteArray for the caller.
  const std::string pack = parvek::FormatLevelPack(items);
  return QByteArray(pack.data(), static_cast<qsizetype>(pack.size()));
}

}  // namespace artgen
