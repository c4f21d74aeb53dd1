// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_fonts.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace parvek {
namespace {

// A SoundFont is a RIFF file of form "sfbk" (compressed ones too) whose
// header's length fits in the file. One cut short, of another kind or that
// cannot be read would fail to load later, leaving the music silent: it is
// passed over as if it were not there.
bool IsWholeSoundFont(const std::string& place) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(place, error)) return false;
  const std::uintmax_t fileBytes = std::filesystem::file_size(place, error);
  if (error) return false;
  std::ifstream in(place, std::ios::binary);
  char header[12] = {};
  if (!in.read(header, sizeof header)) return false;
  const std::string_view form(header, sizeof header);
  if (form.substr(0, 4) != "RIFF" || form.substr(8, 4) != "sfbk") return false;
  std::uintmax_t riffBytes = 0;
  for (int i = 3; i >= 0; --i) riffBytes = riffBytes << 8 | static_cast<uint8_t>(header[4 + i]);
  return riffBytes + 8 <= fileBytes;
}

}  // namespace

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
    if (IsWholeSoundFont(place)) return place;
  }
  return {};
}

}  // namespace parvek
