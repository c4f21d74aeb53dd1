// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, carried by the parvek_art library as Qt resources.
#include <array>
#include <string>

#include "core/app/language.h"

namespace parvek::art {

enum class Picture { kTiles, kInterface, kTitle, kPause, kSplash, kHelp, kIcon };

inline constexpr std::array<Picture, 7> kAllPictures = {Picture::kTiles,  Picture::kInterface, Picture::kTitle,
                                                        Picture::kPause,  Picture::kSplash,    Picture::kHelp,
                                                        Picture::kIcon};
// The pictures that carry words, and so come in each language the game
// speaks: the others have only the Traditional file.
inline constexpr std::array<Picture, 5> kWordedPictures = {Picture::kInterface, Picture::kTitle, Picture::kPause,
                                                           Picture::kSplash, Picture::kHelp};

// The resource path of a picture at 1x (":/art/title.png" and so on) or at
// 2x (":/art/title@2x.png"); any scale but 2 gives the 1x picture. The other
// languages' pictures are siblings named for their language
// (":/art/title-zh_CN.png", ":/art/title-en@2x.png"), whether or not the
// picture has one.
std::string ResourcePath(Picture picture, int scale = 1, Language language = Language::Traditional);

}  // namespace parvek::art
