#pragma once
// Reads a standard MIDI file far enough to know how long it plays: every
// chunk and event is checked against the file's length.
#include <optional>
#include <string_view>

namespace parvek {

struct MidiSummary {
  int format = 0;  // 0 or 1
  int trackCount = 0;
  int noteCount = 0;  // note-on events with a velocity
  // From the start to the last end-of-track, following the tempo changes.
  double seconds = 0;
};

// Nothing when the bytes are not a whole format 0 or 1 MIDI file whose every
// track ends with an end-of-track event.
std::optional<MidiSummary> ReadMidiSummary(std::string_view bytes);

}  // namespace parvek
