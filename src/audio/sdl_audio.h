// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sound output through SDL2_mixer: effects played from memory,
// one at a time, over the music player's FluidSynth output. Without a device
// everything is silent; without a General MIDI SoundFont the music is.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "audio/effect_player.h"
#include "audio/media_player.h"
#include "audio/sound_module.h"

namespace parvek {

class SdlAudio : public SoundSystem {
 public:
  // Opens the default output device when the machine has one; the music
  // plays with the first of `soundFonts` that exists, loaded with the first
  // track opened.
  explicit SdlAudio(std::span<const std::string> soundFonts);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // A new effect cuts off the one playing; an effect not carried plays
  // nothing.
  void PlaySoundEffect(Effect effect) override;
  bool HasSoundDevice() override { return deviceOpen_; }
  // A device and a SoundFont: without either, no music can play.
  bool CanPlayMusic() override { return !soundFont_.empty(); }
  std::string_view MidiResource(int16_t id) override;
  bool OpenMusic(std::string_view midi) override { return media_.Open(midi); }
  void PlayMusic() override { media_.Play(); }
  MusicState MusicStatus() override { return media_.Status(); }
  void CloseMusic() override { media_.Close(); }

 private:
  // Starts SDL's audio and opens the mixer; true when both worked.
  bool OpenDevice();

  // Initialised in this order: OpenDevice sets sdlStarted_.
  bool sdlStarted_ = false;
  bool deviceOpen_;
  std::string soundFont_;  // empty without a device or without a font
  std::optional<EffectPlayer> effects_;
  MediaPlayer media_;
};

}  // namespace parvek
