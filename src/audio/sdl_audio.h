#pragma once
// The program's sound output through SDL2_mixer: effects played from memory,
// one at a time, and the media commands of the music. The window's port
// forwards its sound methods here. Without a device everything is silent.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "media_player.h"

namespace parvek {

class SdlAudio {
 public:
  // Opens the default output device when the machine has one.
  SdlAudio() = default;
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool HasSoundDevice() const { return deviceOpen_; }
  // Starts effect `id` and returns at once; a new effect cuts off the one
  // playing. Unknown ids play nothing.
  void PlaySoundEffect(int16_t id);
  // The MIDI file of track `id`; empty when there is none.
  std::string_view MidiResource(int16_t id) const;
  // The reply text of a media command, empty when it failed.
  std::string MediaCommand(const std::string& command);
  // The same with the reason of a failure.
  MediaReply SendMediaCommand(std::string_view command);

 private:
  // Starts SDL's audio and opens the mixer; true when both worked.
  bool OpenDevice();

  // Initialised in this order: OpenDevice sets sdlStarted_.
  bool sdlStarted_ = false;
  bool deviceOpen_ = OpenDevice();
  // The effect played last, kept until the next one replaces it.
  Mix_Chunk* effect_ = nullptr;
  MediaPlayer media_{deviceOpen_};
};

}  // namespace parvek
