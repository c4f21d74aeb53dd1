// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece of music as the track texts describe it, ready to be written as
// a MIDI file: voices, timed notes and tempo marks, all in beats.
#include <string>
#include <vector>

namespace parvek::assetgen {

inline constexpr int kDrumChannel = 9;

struct Voice {
  std::string name;
  int program = 0;  // General MIDI program; ignored on the drum channel
  int volume = 100;
  int pan = 0;  // -64 left to 63 right
  int reverb = 50;
  int channel = 0;
};

struct SongNote {
  double beat = 0;
  double length = 1;
  int pitch = 60;
  int velocity = 90;
  int channel = 0;
};

struct TempoMark {
  double beat;
  double beatsPerMinute;
};

struct Chord {
  int root = 0;                // MIDI pitch of the root, any octave
  std::vector<int> intervals;  // above the root, in semitones
  int bass = -1;               // pitch class of a bass other than the root
};

struct ChordSpan {
  double beat;
  double length;
  Chord chord;
};

struct Song {
  std::string title;
  int meter = 4;  // quarter-note beats per bar
  std::vector<Voice> voices;
  std::vector<TempoMark> tempos;
  std::vector<SongNote> notes;
  double lengthBeats = 0;
};

// The standard MIDI file of the song; a short silence after the last bar
// lets the final chord ring out inside the track's own length.
std::string WriteMidi(const Song& song);

// Seconds from the start to the end of the last bar.
double SongSeconds(const Song& song);

}  // namespace parvek::assetgen
