// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painted scenery: a sky, layered hills in mist and one of eleven
// foregrounds, in the light of one of three times of day. The level
// backgrounds, the title and the pause picture are drawn from it.
#include <QImage>
#include <QSize>

namespace artgen {

enum class SceneLight { kDawn, kDusk, kNight };

inline constexpr int kSceneCount = 11;

// Scene 0 to 10; the same arguments always give the same picture, drawn
// `ratio` times `size` in pixels (its device pixel ratio).
QImage Landscape(QSize size, int scene, SceneLight light, qreal ratio = 1);

// Two-character Chinese names of the scenes, for the pack entries.
extern const char* const kSceneNames[kSceneCount];

}  // namespace artgen
