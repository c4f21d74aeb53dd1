// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, carried by the parvek_art library as Qt resources.
#include <array>

namespace parvek::art {

// The interface sheet comes in each language the game speaks: its banners
// carry words.
enum class Picture {
  kTiles, kInterface, kInterfaceSimplified, kInterfaceEnglish, kTitle, kPause, kSplash, kHelp, kIcon
};

inline constexpr std::array<Picture, 9> kAllPictures = {
    Picture::kTiles, Picture::kInterface, Picture::kInterfaceSimplified, Picture::kInterfaceEnglish, Picture::kTitle,
    Picture::kPause, Picture::kSplash,    Picture::kHelp,                Picture::kIcon};

// The resource path of a picture at 1x (":/art/tiles.png" and so on) or at
// 2x (":/art/tiles@2x.png"); any scale but 2 gives the 1x picture.
const char* ResourcePath(Picture picture, int scale = 1);

}  // namespace parvek::art
