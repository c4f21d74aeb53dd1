// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI reader takes whatever file stands at the music path: it must
// never crash, and a file it accepts has a sensible length and plays only
// presets a General MIDI synthesiser can name, each once.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "audio/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto summary = parvek::ReadMidiSummary(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!summary) return 0;
  if (!(std::isfinite(summary->seconds) && summary->seconds >= 0 && summary->trackCount >= 1)) std::abort();
  const auto& presets = summary->presets;
  if (std::adjacent_find(presets.begin(), presets.end(), [](const auto& a, const auto& b) { return !(a < b); }) !=
      presets.end()) {
    std::abort();
  }
  for (const parvek::MidiPreset& preset : presets) {
    if (preset.bank < 0 || preset.bank > 128 || preset.program < 0 || preset.program > 127) std::abort();
  }
  return 0;
}
