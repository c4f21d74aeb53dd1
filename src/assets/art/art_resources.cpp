// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/art/art_resources.h"

namespace parvek::art {

const char* ResourcePath(Picture picture, int scale) {
  const bool twice = scale == 2;
  switch (picture) {
    case Picture::kTiles: return twice ? ":/art/tiles@2x.png" : ":/art/tiles.png";
    case Picture::kInterface: return twice ? ":/art/interface@2x.png" : ":/art/interface.png";
    case Picture::kInterfaceSimplified:
      return twice ? ":/art/interface-zh_CN@2x.png" : ":/art/interface-zh_CN.png";
    case Picture::kInterfaceEnglish: return twice ? ":/art/interface-en@2x.png" : ":/art/interface-en.png";
    case Picture::kTitle: return twice ? ":/art/title@2x.png" : ":/art/title.png";
    case Picture::kPause: return twice ? ":/art/pause@2x.png" : ":/art/pause.png";
    case Picture::kSplash: return twice ? ":/art/splash@2x.png" : ":/art/splash.png";
    case Picture::kHelp: return twice ? ":/art/help@2x.png" : ":/art/help.png";
    case Picture::kIcon: return twice ? ":/art/icon@2x.png" : ":/art/icon.png";
  }
  return "";
}

}  // namespace parvek::art
