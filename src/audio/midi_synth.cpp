// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/midi_synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <malloc.h>
#include <utility>

namespace parvek {
namespace {

// Enough voices for our arrangements; each one held costs memory.
constexpr int kPolyphony = 64;

}  // namespace

MidiSynth::MidiSynth(std::string soundFont, int rate, float gain)
    : soundFont_(std::move(soundFont)), rate_(rate), gain_(gain) {}

MidiSynth::~MidiSynth() {
  if (loader_) SDL_WaitThread(loader_, nullptr);
  Stop();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

void MidiSynth::Load() {
  {
    const std::lock_guard lock(mutex_);
    if (font_ != Font::NotAsked) return;
    font_ = Font::Loading;
  }
  loader_ = SDL_CreateThread(&MidiSynth::LoadSoundFont, "parvek-soundfont", this);
  // No thread to be had: the load holds up the caller instead.
  if (!loader_) LoadSoundFont(this);
}

int MidiSynth::LoadSoundFont(void* synth) {
  MidiSynth& self = *static_cast<MidiSynth*>(synth);
  // The window starts up meanwhile and must not wait for the CPU.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  // The start-up's picture decoders left freed memory in their threads'
  // arenas, and reading the SoundFont leaves its parse behind: both go back to
  // the system, so that the program's peak, which this load sets, stays low.
  malloc_trim(0);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", self.rate_);
  fluid_settings_setnum(settings, "synth.gain", self.gain_);
  fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
  // A sample is read when a track first asks for its instrument: our tracks
  // use a few of the font's instruments, and the rest never fill memory.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* fluid = new_fluid_synth(settings);
  const bool loaded = fluid && fluid_synth_sfload(fluid, self.soundFont_.c_str(), 1) != FLUID_FAILED;
  malloc_trim(0);

  const std::lock_guard lock(self.mutex_);
  self.settings_ = settings;
  self.synth_ = fluid;
  self.font_ = loaded ? Font::Loaded : Font::Failed;
  if (loaded && self.waiting_) self.StartPlayer(*self.waiting_);
  self.waiting_.reset();
  return 0;
}

void MidiSynth::Play(std::string_view midi) {
  const std::lock_guard lock(mutex_);
  if (font_ == Font::Loaded) {
    StartPlayer(midi);
  } else if (font_ == Font::Loading) {
    waiting_.emplace(midi);
  }
}

void MidiSynth::Stop() {
  const std::lock_guard lock(mutex_);
  waiting_.reset();
  StopPlayer();
}

MidiSynth::State MidiSynth::Status() const {
  const std::lock_guard lock(mutex_);
  switch (font_) {
    case Font::NotAsked:
      return State::Silent;
    case Font::Loading:
      return State::Loading;
    case Font::Failed:
      return State::Failed;
    case Font::Loaded:
      break;
  }
  const bool sounding = player_ && (fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING ||
                                    fluid_synth_get_active_voice_count(synth_) > 0);
  return sounding ? State::Sounding : State::Silent;
}

void MidiSynth::StartPlayer(std::string_view midi) {
  StopPlayer();
  player_ = new_fluid_player(synth_);
  // The player keeps a copy of the bytes.
  if (!player_ || fluid_player_add_mem(player_, midi.data(), midi.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    StopPlayer();
    return;
  }
  Mix_HookMusic(&MidiSynth::Render, synth_);
}

void MidiSynth::StopPlayer() {
  if (!player_) return;
  // SDL_mixer swaps the hook under its audio lock: once it returns, Render
  // is not running and will not run, and the player can go.
  Mix_HookMusic(nullptr, nullptr);
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  // Notes still held or ringing would sound again at the next track's start.
  fluid_synth_system_reset(synth_);
}

void MidiSynth::Render(void* synth, Uint8* stream, int bytes) {
  constexpr int kBytesPerFrame = 2 * sizeof(int16_t);
  fluid_synth_write_s16(static_cast<fluid_synth_t*>(synth), bytes / kBytesPerFrame, stream, 0, 2, stream, 1, 2);
}

}  // namespace parvek
