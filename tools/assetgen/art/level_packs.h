// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level picture packs main0.q7n to main2.q7n: a cover, a sheet of the
// eleven scenes, then one background per level, all JPEG.
#include <QByteArray>
#include <QImage>
#include <optional>

namespace artgen {

// Difficulty 0 to 2; nothing when a picture cannot be encoded.
std::optional<QByteArray> LevelPack(int difficulty);

// The picture of level `level` (0 to 10) of a difficulty, 573 x 417.
QImage LevelBackground(int difficulty, int level);

}  // namespace artgen
