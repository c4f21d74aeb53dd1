// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music player: one MIDI file opened, played through the program's one
// synthesiser, asked whether it still plays, closed.
//
// The synthesiser loads its SoundFont once, off the caller's thread, when
// the first file opens: opening never holds up the window, and a Play asked
// for meanwhile starts the music once the SoundFont has loaded.
#include <cstdint>
#include <string>
#include <utility>

#include "audio/midi_synth.h"
#include "core/roles/music_player.h"

namespace parvek {

class MediaPlayer {
 public:
  // When the music cannot play (no output device, no SoundFont) nothing
  // opens; otherwise the mixer must be open at `rate` and the music plays
  // with `soundFont` at FluidSynth's master `gain`.
  MediaPlayer(bool available, std::string soundFont, int rate, float gain)
      : available_(available), synth_(std::move(soundFont), rate, gain) {}
  ~MediaPlayer() { Close(); }
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  // Takes a copy of the MIDI file's bytes. False when the music cannot play,
  // while a file is open, or when the bytes are no MIDI file. Should the
  // SoundFont then fail to load, the file counts as closed.
  bool Open(std::string_view midi);
  // Plays the open file from its start, at once or as soon as the SoundFont
  // has loaded; nothing happens when none is open.
  void Play();
  // Playing from Play until the file's own length has passed, the time the
  // SoundFont took to load included: a slow load shortens the track's last
  // note rather than putting off the next track.
  MusicState Status() const;
  // Stops and forgets whatever is open; never waits for the SoundFont.
  void Close();

 private:
  bool available_;
  MidiSynth synth_;
  std::string bytes_;  // the open file's
  bool open_ = false;
  bool playAsked_ = false;
  uint64_t lengthMs_ = 0;
  uint64_t playAskedAt_ = 0;
};

}  // namespace parvek
