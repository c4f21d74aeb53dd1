#pragma once
// What the sound device plugs into the main window. Each hook left empty does
// nothing.
#include <functional>
#include <string>
#include <string_view>

#include "port.h"

namespace parvek {

struct Game;

// The sound output device. Without one the game runs silent with the music
// and sound switches disabled; without a SoundFont the music switch is.
struct AudioHooks {
  std::function<bool()> hasSoundDevice;
  std::function<bool()> canPlayMusic;
  std::function<void(SoundId)> playEffect;
  // The bytes of MIDI track `id`, and one media command with its reply.
  std::function<std::string_view(int16_t id)> midiResource;
  std::function<std::string(const std::string& command)> mediaCommand;
};

struct WindowHooks {
  AudioHooks audio;
};

}  // namespace parvek
