#include "assets/art/art_resources.h"

namespace parvek::art {

const char* ResourcePath(Picture picture) {
  switch (picture) {
    case Picture::kTiles: return ":/art/tiles.png";
    case Picture::kInterface: return ":/art/interface.png";
    case Picture::kTitle: return ":/art/title.png";
    case Picture::kPause: return ":/art/pause.png";
    case Picture::kSplash: return ":/art/splash.png";
    case Picture::kHelp: return ":/art/help.png";
    case Picture::kIcon: return ":/art/icon.png";
  }
  return "";
}

}  // namespace parvek::art
