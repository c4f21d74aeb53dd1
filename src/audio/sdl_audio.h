#pragma once
// The program's sound output through SDL2_mixer: effects played from memory,
// one at a time, and the media commands of the music. The window's port
// forwards its sound methods here. Without a device everything is silent;
// without a General MIDI SoundFont the music is.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "effect_player.h"
#include "media_player.h"

namespace parvek {

class SdlAudio {
 public:
  // Opens the default output device when the machine has one; the music
  // plays with the first of `soundFonts` that exists.
  explicit SdlAudio(std::span<const std::string> soundFonts);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool HasSoundDevice() const { return deviceOpen_; }
  // A device and a SoundFont: without either, no music can play.
  bool HasMusic() const { return !soundFont_.empty(); }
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
  // Why the music cannot play; empty when it can.
  std::string MusicUnavailable() const;

  // Initialised in this order: OpenDevice sets sdlStarted_.
  bool sdlStarted_ = false;
  bool deviceOpen_;
  std::string soundFont_;  // empty without a device or without a font
  std::optional<EffectPlayer> effects_;
  MediaPlayer media_;
};

}  // namespace parvek
