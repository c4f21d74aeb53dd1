// SPDX-License-Identifier: GPL-3.0-or-later
#include "song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "midi_writer.h"

namespace parvek::assetgen {
namespace {

constexpr double kRingOutSeconds = 1.5;

// Converts beats to ticks at kTicksPerQuarter, rounded; 1.5 beats gives 720 ticks.
int64_t Ticks(double beats) { return std::llround(beats * kTicksPerQuarter); }

// A note still sounding when the same key on the same channel is struck
// again would be cut off by its own late release; end it at the new stroke.
std::vector<SongNote> WithoutOverlaps(std::vector<SongNote> notes) {
  std::stable_sort(notes.begin(), notes.end(), [](const SongNote& a, const SongNote& b) { return a.beat < b.beat; });
  // Holds the last note seen on each channel and pitch. The pointers stay valid because `notes` is
  // not resized inside this loop.
  std::map<std::pair<int, int>, SongNote*> sounding;
  for (SongNote& n : notes) {
    auto& previous = sounding[{n.channel, n.pitch}];
    // A note at beat 0 lasting 2 beats that is struck again at beat 1 is cut to 1 beat. If it is
    // struck again at the same beat, its length drops to 0 and it is erased below.
    if (previous && previous->beat + previous->length > n.beat) previous->length = n.beat - previous->beat;
    previous = &n;
  }
  std::erase_if(notes, [](const SongNote& n) { return n.length <= 0.01; });
  return notes;
}

}  // namespace

double SongSeconds(const Song& song) {
  double seconds = 0;
  for (std::size_t i = 0; i < song.tempos.size(); ++i) {
    // Each tempo mark holds until the next mark's beat or the song's end. Marks at beat 0 (120
    // bpm) and beat 8 (60 bpm) over 16 beats give 4 + 8 = 12 s.
    const double end = i + 1 < song.tempos.size() ? song.tempos[i + 1].beat : song.lengthBeats;
    seconds += (end - song.tempos[i].beat) * 60 / song.tempos[i].beatsPerMinute;
  }
  return seconds;
}

std::string WriteMidi(const Song& song) {
  MidiWriter midi;
  midi.Text(0x03, song.title);
  midi.Text(0x02, "Parvek");
  midi.TimeSignature(song.meter);
  for (const TempoMark& t : song.tempos) midi.Tempo(Ticks(t.beat), t.beatsPerMinute);
  for (const Voice& v : song.voices) {
    if (v.channel != kDrumChannel) midi.Program(v.channel, v.program);
    midi.Controller(0, v.channel, 7, v.volume);
    // Controllers 7, 10 and 91 set volume, pan and reverb depth. Pan maps -64..63 onto 0..127.
    midi.Controller(0, v.channel, 10, 64 + v.pan);
    midi.Controller(0, v.channel, 91, v.reverb);
  }
  for (const SongNote& n : WithoutOverlaps(song.notes)) {
    midi.Note(Ticks(n.beat), Ticks(n.length), n.channel, n.pitch, n.velocity);
  }
  const double lastBpm = song.tempos.empty() ? 120 : song.tempos.back().beatsPerMinute;
  // The ring-out time is converted to beats at the last tempo; at 120 bpm, 1.5 s adds 3 beats.
  return midi.Finish(Ticks(song.lengthBeats + kRingOutSeconds * lastBpm / 60));
}

}  // namespace parvek::assetgen
