#include "sdl_audio.h"

#include <SDL.h>

#include "sound_assets.h"
#include "sound_fonts.h"

namespace parvek {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
// Music sits under the effects, so that a match is heard over any track,
// and leaves room for an effect on top of the loudest bar.
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 4;

}  // namespace

bool SdlAudio::OpenDevice() {
  // SDL's audio brings up its event subsystem, which would take SIGINT and
  // SIGTERM for itself: the program handles its own signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  sdlStarted_ = true;
  // A negative count means the driver cannot tell; opening then decides.
  if (SDL_GetNumAudioDevices(0) == 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) return false;
  Mix_Init(MIX_INIT_MID);
  // One channel: a new effect cuts off the playing one.
  Mix_AllocateChannels(1);
  Mix_VolumeMusic(kMusicVolume);
  const std::string soundFont = FindSoundFont();
  if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
  return true;
}

SdlAudio::~SdlAudio() {
  // The music and the effect go before the device that plays them.
  media_.Close();
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    Mix_FreeChunk(effect_);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlaySoundEffect(Effect effect) {
  if (!deviceOpen_) return;
  const std::string_view wav = EffectBytes(static_cast<int16_t>(effect));
  if (wav.empty()) return;
  Mix_HaltChannel(0);
  Mix_FreeChunk(effect_);
  effect_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (effect_) Mix_PlayChannel(0, effect_, 0);
}

std::string_view SdlAudio::MidiResource(int16_t id) { return MidiTrackBytes(id); }

}  // namespace parvek
