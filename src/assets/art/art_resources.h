#pragma once
// The game's pictures, carried by the parvek_art library as Qt resources.
#include <array>

namespace parvek::art {

enum class Picture { kTiles, kInterface, kTitle, kPause, kSplash, kHelp, kIcon };

inline constexpr std::array<Picture, 7> kAllPictures = {Picture::kTiles, Picture::kInterface, Picture::kTitle,
                                                        Picture::kPause, Picture::kSplash,    Picture::kHelp,
                                                        Picture::kIcon};

// The resource path of a picture: ":/art/tiles.png" and so on.
const char* ResourcePath(Picture picture);

}  // namespace parvek::art
