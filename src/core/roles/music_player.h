// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music player: one MIDI track at a time, played from the bytes it is
// handed.
#include <string_view>

namespace parvek {

// What the music player holds.
enum class MusicState {
  None,     // nothing is open (an open failed, or the track was closed)
  Playing,
  Stopped,  // open, and not played yet or played to its end
};

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // True when music can play: a sound device and a General MIDI SoundFont.
  virtual bool CanPlayMusic() = 0;
  // Opening while a track is open fails; playing or closing with nothing
  // open does nothing.
  virtual bool OpenMusic(std::string_view midi) = 0;
  virtual void PlayMusic() = 0;
  virtual MusicState MusicStatus() = 0;
  virtual void CloseMusic() = 0;
};

}  // namespace parvek
