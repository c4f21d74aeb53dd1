#pragma once
// What the sound device and the network link plug into the main window. Each
// hook left empty does nothing.
#include <functional>
#include <string>
#include <string_view>

#include "port.h"

namespace parvek {

struct Game;

// The sound output device. Without one the game runs silent with the music
// and sound switches disabled.
struct AudioHooks {
  std::function<bool()> hasSoundDevice;
  std::function<void(SoundId)> playEffect;
  // The bytes of MIDI track `id`, and one media command with its reply.
  std::function<std::string_view(int16_t id)> midiResource;
  std::function<std::string(const std::string& command)> mediaCommand;
};

struct NetworkHooks {
  // The link the core sends on.
  std::function<bool(const std::string& bytes)> sendText;
  std::function<bool()> isLinkOpen;
  std::function<void()> closeLink;
  // The connection dialog Form_Connection: shown modal; closed by the
  // receive side once the partners have met.
  std::function<void(Game&)> showConnectionDialog;
  std::function<void()> closeConnectionDialog;
};

struct WindowHooks {
  AudioHooks audio;
  NetworkHooks network;
};

}  // namespace parvek
