#pragma once
// The sound output: effects by name, the carried music tracks and one music
// player that plays a MIDI file.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/audio/effect.h"

namespace parvek {

// What the music player holds.
enum class MusicState {
  None,     // nothing is open (an open failed, or the track was closed)
  Playing,
  Stopped,  // open, and not played yet or played to its end
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts `effect` and returns at once.
  virtual void PlaySoundEffect(Effect effect) = 0;
  // True when the machine has a sound output device.
  virtual bool HasSoundDevice() = 0;
  // True when music can play: a sound device and a General MIDI SoundFont.
  virtual bool CanPlayMusic() = 0;
  // The bytes of the MIDI track carried under `id`; empty when there is none.
  virtual std::string_view MidiResource(int16_t id) = 0;

  // The music player: one MIDI file at a time, played from its bytes.
  // Opening while one is open fails; playing or closing with nothing open
  // does nothing.
  virtual bool OpenMusic(std::string_view midi) = 0;
  virtual void PlayMusic() = 0;
  virtual MusicState MusicStatus() = 0;
  virtual void CloseMusic() = 0;
};

}  // namespace parvek
