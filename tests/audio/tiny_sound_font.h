// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A SoundFont small enough to read by eye, with what a cut must carry over:
// preset 0:0 plays instrument "one", preset 0:5 a global zone and the
// instruments "one" and "stereo" (whose left half is linked to a right half
// no zone names), drum kit 128:0 instrument "drum", and preset 0:9 instrument
// "unused", which no track plays. Each sample has points of its own, and the
// format's zeros after them but for "left", which is followed by other points.
#include "tools/soundfont/sound_font.h"

namespace parvek {

soundfont::SoundFont TinySoundFont();

}  // namespace parvek
