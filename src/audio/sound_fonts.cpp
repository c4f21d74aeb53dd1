#include "sound_fonts.h"

#include <filesystem>

namespace parvek {

std::string FindSoundFont() {
  // The small General MIDI font the tracks were arranged for comes first;
  // loading happens at every track, so a large font would stall each start.
  static constexpr const char* kPlaces[] = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
  for (const char* place : kPlaces) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error)) return place;
  }
  return {};
}

}  // namespace parvek
