// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/midi_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace parvek {
namespace {

// The tempo in force until the first tempo change, and for the whole file if there is none; at
// this value one quarter note lasts half a second.
constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note
// A delta time is at most four bytes long.
constexpr int kMaxVarLenBytes = 4;
constexpr int kChannels = 16;
constexpr int kPercussionChannel = 9;  // channel 10 as players count
// The percussion channel starts in this bank and stays there, because bank selects on that channel
// are ignored below.
constexpr int kPercussionBank = 128;
constexpr uint8_t kBankSelect = 0;

// A cursor over the bytes. Every read checks the length first and returns false when the bytes run
// out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Left() const { return bytes_.size() - pos_; }
  bool Byte(uint8_t& out) {
    if (AtEnd()) return false;
    out = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
  }
  // Most significant byte first. For example, 00 00 01 E0 gives 480.
  bool BigEndian(int count, uint32_t& out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
      uint8_t b;
      if (!Byte(b)) return false;
      out = out << 8 | b;
    }
    return true;
  }
  // Seven bits come from each byte, and the high bit marks that another byte follows. For example,
  // 81 48 gives 1*128 + 72 = 200. A continuation bit on the fourth byte fails.
  bool VarLen(uint32_t& out) {
    out = 0;
    for (int i = 0; i < kMaxVarLenBytes; ++i) {
      uint8_t b;
      if (!Byte(b)) return false;
      out = out << 7 | (b & 0x7Fu);
      if (!(b & 0x80u)) return true;
    }
    return false;
  }
  // The view points into the reader's bytes, so those bytes must outlive it.
  bool Take(std::size_t count, std::string_view& out) {
    if (count > Left()) return false;
    out = bytes_.substr(pos_, count);
    pos_ += count;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

struct TempoChange {
  uint64_t tick;
  uint32_t microsPerQuarter;
};

struct TrackResult {
  uint64_t endTick = 0;
  int notes = 0;
};

// A bank select, program change or sounding note-on, all that decides the
// presets played.
struct PresetEvent {
  uint64_t tick;
  uint8_t status;
  uint8_t first;
  uint8_t second;
};

// Walks one track's events; false when the track is malformed or has no
// end-of-track event.
bool ReadTrack(std::string_view data, std::vector<TempoChange>& tempos, std::vector<PresetEvent>& presetEvents,
               TrackResult& result) {
  Reader r(data);
  uint64_t tick = 0;
  // The last channel status byte seen. A data byte found where a status byte is expected reuses
  // it.
  uint8_t running = 0;
  while (!r.AtEnd()) {
    uint32_t delta;
    uint8_t status;
    if (!r.VarLen(delta) || !r.Byte(status)) return false;
    // Ticks are absolute within the track, and every track starts at zero.
    tick += delta;
    std::string_view skipped;
    if (status == 0xFF) {
      uint8_t type;
      uint32_t length;
      std::string_view body;
      if (!r.Byte(type) || !r.VarLen(length) || !r.Take(length, body)) return false;
      // The end-of-track event ends the read at once, and any bytes after it are ignored.
      if (type == 0x2F) {
        result.endTick = tick;
        return true;
      }
      // A tempo change whose three-byte body is read big-endian as microseconds per quarter note.
      // Other meta events are skipped.
      if (type == 0x51 && length == 3) {
        const uint32_t micros = static_cast<uint8_t>(body[0]) << 16 | static_cast<uint8_t>(body[1]) << 8 |
                                static_cast<uint8_t>(body[2]);
        tempos.push_back({tick, micros});
      }
      continue;
    }
    // A system exclusive message is skipped by its length prefix.
    if (status == 0xF0 || status == 0xF7) {
      uint32_t length;
      if (!r.VarLen(length) || !r.Take(length, skipped)) return false;
      continue;
    }
    if (status >= 0xF0) return false;  // system messages have no place in a file
    uint8_t first;
    // A status byte is followed by the first data byte. A data byte in this place reuses the
    // running status and is itself the first data byte.
    if (status & 0x80) {
      running = status;
      if (!r.Byte(first)) return false;
    } else {
      // A data byte before any status byte leaves nothing to reuse.
      if (!running) return false;
      first = status;
    }
    const uint8_t kind = running & 0xF0;
    uint8_t second = 0;
    // Program change and channel pressure carry one data byte; every other channel message carries
    // two.
    if (kind != 0xC0 && kind != 0xD0 && !r.Byte(second)) return false;
    // Data bytes must have the high bit clear.
    if ((first | second) & 0x80) return false;
    // A note-on with velocity zero acts as a note-off, so it neither counts as a note nor picks a
    // preset.
    if (kind == 0x90 && second > 0) ++result.notes;
    if ((kind == 0x90 && second > 0) || kind == 0xC0 || (kind == 0xB0 && first == kBankSelect)) {
      presetEvents.push_back({tick, running, first, second});
    }
  }
  // Running out of bytes before an end-of-track event makes the track malformed.
  return false;
}

// The presets the note-ons sound with, the events of all tracks followed in
// the order FluidSynth's player sends them: by tick, and at one tick an
// earlier track's first.
std::vector<MidiPreset> PresetsPlayed(std::vector<PresetEvent> events) {
  // A stable sort keeps events at one tick in the order they were collected, which is track order,
  // then order within the track.
  std::stable_sort(events.begin(), events.end(),
                   [](const PresetEvent& a, const PresetEvent& b) { return a.tick < b.tick; });
  // A bank select takes effect at the channel's next program change.
  std::array<int, kChannels> banks{};
  banks[kPercussionChannel] = kPercussionBank;
  std::array<MidiPreset, kChannels> current{};
  current[kPercussionChannel].bank = kPercussionBank;
  std::vector<MidiPreset> played;
  for (const PresetEvent& event : events) {
    const int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
      case 0xB0:
        // The bank is the second data byte, and it waits in `banks` until the channel's next
        // program change.
        if (channel != kPercussionChannel) banks[channel] = event.second;
        break;
      case 0xC0:
        // The program number is the first data byte.
        current[channel] = {banks[channel], event.first};
        break;
      // Only sounding note-ons reach this point, and each records its channel's current preset.
      default:
        played.push_back(current[channel]);
    }
  }
  // Each preset is kept once, sorted by MidiPreset's own ordering.
  std::sort(played.begin(), played.end());
  played.erase(std::unique(played.begin(), played.end()), played.end());
  return played;
}

double TicksToSeconds(uint64_t endTick, std::vector<TempoChange> tempos, uint32_t ticksPerQuarter) {
  // Tempo changes from all tracks are merged by tick; at equal ticks the later track's change is
  // applied last and wins.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  double seconds = 0;
  uint64_t tick = 0;
  uint32_t tempo = kDefaultTempo;
  for (const TempoChange& change : tempos) {
    // The list is sorted, so the first change at or past the end ends the loop.
    if (change.tick >= endTick) break;
    seconds += static_cast<double>(change.tick - tick) * tempo / 1e6 / ticksPerQuarter;
    tick = change.tick;
    tempo = change.microsPerQuarter;
  }
  return seconds + static_cast<double>(endTick - tick) * tempo / 1e6 / ticksPerQuarter;
}

}  // namespace

std::optional<MidiSummary> ReadMidiSummary(std::string_view bytes) {
  Reader r(bytes);
  std::string_view id;
  uint32_t headerLength, format, tracks, division;
  // The header must be at least 6 bytes long to hold three 16-bit fields. Any extra header bytes
  // are skipped by the Take below.
  if (!r.Take(4, id) || id != "MThd" || !r.BigEndian(4, headerLength) || headerLength < 6) return std::nullopt;
  std::string_view header;
  if (!r.Take(headerLength, header)) return std::nullopt;
  Reader h(header);
  // These three reads cannot fail, since the header holds at least 6 bytes.
  h.BigEndian(2, format);
  h.BigEndian(2, tracks);
  h.BigEndian(2, division);
  // Only formats 0 and 1 are accepted, and format 0 must have exactly one track.
  if (format > 1 || tracks == 0 || (format == 0 && tracks != 1)) return std::nullopt;

  MidiSummary summary;
  summary.format = static_cast<int>(format);
  std::vector<TempoChange> tempos;
  std::vector<PresetEvent> presetEvents;
  uint64_t endTick = 0;
  // Only MTrk chunks count toward the header's track count. Chunks after the last track are never
  // read, and running out of chunks first fails.
  while (summary.trackCount < static_cast<int>(tracks)) {
    uint32_t length;
    std::string_view data;
    if (!r.Take(4, id) || !r.BigEndian(4, length) || !r.Take(length, data)) return std::nullopt;
    if (id != "MTrk") continue;  // unknown chunks are skipped, as the format asks
    TrackResult track;
    if (!ReadTrack(data, tempos, presetEvents, track)) return std::nullopt;
    ++summary.trackCount;
    summary.noteCount += track.notes;
    // The file lasts as long as its longest track.
    endTick = std::max(endTick, track.endTick);
  }

  if (division & 0x8000) {
    // SMPTE time: frames per second times ticks per frame; tempo plays no part.
    const int framesPerSecond = -static_cast<int8_t>(division >> 8);
    const double fps = framesPerSecond == 29 ? 29.97 : framesPerSecond;
    const uint32_t ticksPerFrame = division & 0xFF;
    // Rules out a division by zero below.
    if (fps <= 0 || ticksPerFrame == 0) return std::nullopt;
    summary.seconds = static_cast<double>(endTick) / (fps * ticksPerFrame);
  } else {
    // A division of zero ticks per quarter would divide by zero in TicksToSeconds.
    if (division == 0) return std::nullopt;
    summary.seconds = TicksToSeconds(endTick, std::move(tempos), division);
  }
  summary.presets = PresetsPlayed(std::move(presetEvents));
  return summary;
}

}  // namespace parvek
