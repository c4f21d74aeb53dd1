// The MIDI reader takes whatever file stands at the music path: it must
// never crash, and a file it accepts has a sensible length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "audio/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto summary = parvek::ReadMidiSummary(std::string_view(reinterpret_cast<const char*>(data), size));
  if (summary && !(std::isfinite(summary->seconds) && summary->seconds >= 0 && summary->trackCount >= 1)) std::abort();
  return 0;
}
