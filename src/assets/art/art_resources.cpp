// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/art/art_resources.h"

#include "core/pictures/picture_files.h"

namespace parvek::art {
namespace {

// Gives the stem of each picture's file name, which PictureFileName extends with scale and
// language.
const char* BaseName(Picture picture) {
  switch (picture) {
    case Picture::kTiles: return "tiles";
    case Picture::kInterface: return "interface";
    case Picture::kTitle: return "title";
    case Picture::kPause: return "pause";
    case Picture::kSplash: return "splash";
    case Picture::kHelp: return "help";
    case Picture::kIcon: return "icon";
  }
  // Reached only for a value outside the enum, which gives an empty stem.
  return "";
}

}  // namespace

// The name from PictureFileName is placed under the ":/art/" resource prefix.
std::string ResourcePath(Picture picture, int scale, Language language) {
  return ":/art/" + PictureFileName(BaseName(picture), scale, language);
}

}  // namespace parvek::art
