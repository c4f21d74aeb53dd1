#include "audio/sound_fonts.h"

#include <filesystem>

namespace parvek {

std::vector<std::string> SystemSoundFonts() {
  return {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
}

std::string FindSoundFont(std::span<const std::string> places) {
  for (const std::string& place : places) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error)) return place;
  }
  return {};
}

}  // namespace parvek
