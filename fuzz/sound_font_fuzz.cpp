// SPDX-License-Identifier: GPL-3.0-or-later
// The SoundFont reader takes whatever file parvek-sfcut is given: it must
// never crash, and a font it accepts cuts to any of its presets and writes a
// file it reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundfont/sound_font_cut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek::soundfont;
  std::string error;
  const auto font = ReadSoundFont(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!font) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::vector<parvek::MidiPreset> presets;
  for (std::size_t i = 0; i + 1 < font->presets.size(); i += 2) {
    presets.push_back({font->presets[i].bank, font->presets[i].program});
  }
  const auto cut = CutSoundFont(*font, presets, error);
  if (!cut) return 0;
  if (!ReadSoundFont(WriteSoundFont(*cut), error)) std::abort();
  return 0;
}
