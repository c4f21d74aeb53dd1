// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a format 0 standard MIDI file from timed events.
#include <cstdint>
#include <string>
#include <vector>

namespace parvek::assetgen {

inline constexpr int kTicksPerQuarter = 480;

class MidiWriter {
 public:
  void Tempo(int64_t tick, double beatsPerMinute);
  void TimeSignature(int beatsPerBar);
  void Text(uint8_t metaType, const std::string& text);
  void Program(int channel, int program);
  void Controller(int64_t tick, int channel, int controller, int value);
  void Note(int64_t tick, int64_t length, int channel, int pitch, int velocity);
  // The file, its end-of-track event at `endTick`.
  std::string Finish(int64_t endTick) const;

 private:
  struct Event {
    int64_t tick;
    int order;  // at one tick: meta and controls, then note-offs, then note-ons
    std::string bytes;
  };
  void Add(int64_t tick, int order, std::string bytes);
  std::vector<Event> events_;
};

}  // namespace parvek::assetgen
