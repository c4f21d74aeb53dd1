// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound and music state of the main window.
#include <cstdint>
#include <string>

namespace parvek {

struct AudioState {
  // Asked once at load; without a device nothing sounds for the whole run.
  bool soundDevice = false;
  // A device and a SoundFont; without them the music is off for the run.
  bool musicAvailable = false;
  // The temporary file the chosen track is written to, in the data folder.
  std::string musicFilePath;
  int16_t musicTrackId = 0;
  // The music timer: while enabled the window calls PollMusic every 100 ms.
  bool musicTimerEnabled = false;
};

}  // namespace parvek
