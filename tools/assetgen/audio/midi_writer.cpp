// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace parvek::assetgen {
namespace {

// Builds a variable-length quantity: seven bits per byte, most significant group first, with the
// top bit set on every byte but the last. For example, 480 becomes 0x83 0x60, and 0 becomes a
// single 0x00.
std::string VarLen(uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// Writes the low `count` bytes of `value`, most significant first.
void PutBe(std::string& out, uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

int Clamp7(int value) { return std::clamp(value, 0, 127); }

}  // namespace

void MidiWriter::Add(int64_t tick, int order, std::string bytes) {
  if (tick < 0) throw std::invalid_argument("event before the start");
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiWriter::Tempo(int64_t tick, double beatsPerMinute) {
  // Tempo is stored as microseconds per quarter note in three bytes; 120 bpm gives 500000.
  const auto micros = static_cast<uint32_t>(std::lround(60e6 / beatsPerMinute));
  Add(tick, 0, Bytes({0xFF, 0x51, 3, static_cast<int>(micros >> 16 & 0xFF), static_cast<int>(micros >> 8 & 0xFF),
                      static_cast<int>(micros & 0xFF)}));
}

void MidiWriter::TimeSignature(int beatsPerBar) {
  // The denominator field 2 is a power of two, so bars are counted in quarter notes.
  Add(0, 0, Bytes({0xFF, 0x58, 4, beatsPerBar, 2, 24, 8}));
}

void MidiWriter::Text(uint8_t metaType, const std::string& text) {
  Add(0, 0, Bytes({0xFF, metaType}) + VarLen(static_cast<uint32_t>(text.size())) + text);
}

void MidiWriter::Program(int channel, int program) { Add(0, 0, Bytes({0xC0 | channel, Clamp7(program)})); }

void MidiWriter::Controller(int64_t tick, int channel, int controller, int value) {
  Add(tick, 0, Bytes({0xB0 | channel, controller, Clamp7(value)}));
}

void MidiWriter::Note(int64_t tick, int64_t length, int channel, int pitch, int velocity) {
  if (pitch < 0 || pitch > 127) throw std::invalid_argument("pitch out of range");
  // Velocity is kept at 1 or more because a note-on with velocity 0 acts as a note-off. The
  // matching off always lands at least one tick after the on.
  Add(tick, 2, Bytes({0x90 | channel, pitch, std::clamp(velocity, 1, 127)}));
  Add(tick + std::max<int64_t>(length, 1), 1, Bytes({0x80 | channel, pitch, 0}));
}

std::string MidiWriter::Finish(int64_t endTick) const {
  // Sorting a copy leaves the writer unchanged, so Finish can be called again. The stable sort
  // keeps insertion order among events with equal tick and order.
  std::vector<Event> events = events_;
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string track;
  int64_t now = 0;
  for (const Event& e : events) {
    track += VarLen(static_cast<uint32_t>(e.tick - now)) + e.bytes;
    now = e.tick;
  }
  // The end-of-track event is never placed before the last event.
  track += VarLen(static_cast<uint32_t>(std::max(endTick, now) - now)) + Bytes({0xFF, 0x2F, 0});

  std::string file = "MThd";
  PutBe(file, 6, 4);
  PutBe(file, 0, 2);  // format 0: one track
  // One track, with a time division of kTicksPerQuarter ticks per quarter note.
  PutBe(file, 1, 2);
  PutBe(file, kTicksPerQuarter, 2);
  file += "MTrk";
  PutBe(file, static_cast<uint32_t>(track.size()), 4);
  return file + track;
}

}  // namespace parvek::assetgen
