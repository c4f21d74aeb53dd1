// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sdl_audio.h"

#include <SDL.h>

#include "assets/audio/sound_assets.h"
#include "audio/sound_fonts.h"

namespace parvek {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
// Headroom: the loudest track peaks at two thirds of full scale at a
// synthesiser gain of 1.2, an effect at 0.96 of it at full volume; at these
// levels the two peaks together stay under 0.94 of full scale, and the
// effects sit over the music.
constexpr float kMusicGain = 0.7125F;
constexpr int kEffectVolume = 72;

}  // namespace

SdlAudio::SdlAudio(std::span<const std::string> soundFonts)
    : deviceOpen_(OpenDevice()),
      soundFont_(deviceOpen_ ? FindSoundFont(soundFonts) : std::string()),
      media_(CanPlayMusic(), soundFont_, kRate, kMusicGain) {
  if (deviceOpen_) effects_.emplace(kRate, kEffectVolume);
}

bool SdlAudio::OpenDevice() {
  // SDL's audio brings up its event subsystem, which would take SIGINT and
  // SIGTERM for itself: the program handles its own signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  sdlStarted_ = true;
  // A negative count means the driver cannot tell; opening then decides.
  if (SDL_GetNumAudioDevices(0) == 0) return false;
  // Exactly this format, converted by SDL where the device differs: the
  // effects' fade works on 16-bit stereo samples.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) return false;
  return true;
}

SdlAudio::~SdlAudio() {
  // The music and the effects leave the mixer before the device closes.
  media_.Close();
  effects_.reset();
  if (deviceOpen_) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlaySoundEffect(Effect effect) {
  if (effects_) effects_->Play(effect);
}

std::string_view SdlAudio::MidiResource(int16_t id) { return MidiTrackBytes(id); }

}  // namespace parvek
