// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a standard MIDI file far enough to know how long it plays and which
// instruments it plays: every chunk and event is checked against the file's
// length.
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace parvek {

// A General MIDI synthesiser's preset: bank 128 is the percussion kits.
struct MidiPreset {
  int bank = 0;
  int program = 0;
  auto operator<=>(const MidiPreset&) const = default;
};

struct MidiSummary {
  int format = 0;  // 0 or 1
  int trackCount = 0;
  int noteCount = 0;  // note-on events with a velocity
  // From the start to the last end-of-track, following the tempo changes.
  double seconds = 0;
  // The presets the notes sound with, in increasing order, as FluidSynth
  // chooses them by default: a program change takes a melodic channel's last
  // bank select (controller 0; the fine one, 32, is ignored), channel 10
  // plays the percussion bank, and a channel plays program 0 before any
  // program change.
  std::vector<MidiPreset> presets;
};

// Nothing when the bytes are not a whole format 0 or 1 MIDI file whose every
// track ends with an end-of-track event.
std::optional<MidiSummary> ReadMidiSummary(std::string_view bytes);

}  // namespace parvek
