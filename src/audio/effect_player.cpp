// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/effect_player.h"

#include "assets/audio/sound_assets.h"

namespace parvek {
namespace {

// Long enough to round off any waveform, short enough to be heard as a cut.
constexpr int kFadeMs = 5;
constexpr int kOutputChannels = 2;

void StepFade(int /*channel*/, void* stream, int bytes, void* fade) {
  auto& f = *static_cast<EffectPlayer::FadeOut*>(fade);
  auto* samples = static_cast<int16_t*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(int16_t) * kOutputChannels);
  for (int i = 0; i < frames; ++i) {
    const float gain = f.framesLeft > 0 ? static_cast<float>(f.framesLeft--) / static_cast<float>(f.frames) : 0.0f;
    for (int c = 0; c < kOutputChannels; ++c) {
      int16_t& s = samples[i * kOutputChannels + c];
      s = static_cast<int16_t>(static_cast<float>(s) * gain);
    }
  }
}

}  // namespace

EffectPlayer::EffectPlayer(int rate, int volume) : fadeFrames_(rate * kFadeMs / 1000) {
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, volume);
}

EffectPlayer::~EffectPlayer() {
  Mix_HaltChannel(-1);
  for (const auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
}

Mix_Chunk* EffectPlayer::Chunk(Effect effect) {
  const auto known = chunks_.find(effect);
  if (known != chunks_.end()) return known->second;
  const std::string_view wav = EffectBytes(static_cast<int16_t>(effect));
  if (wav.empty()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (chunk) chunks_.emplace(effect, chunk);
  return chunk;
}

void EffectPlayer::Play(Effect effect) {
  Mix_Chunk* chunk = Chunk(effect);
  if (!chunk) return;
  // The fading channel's state is written before its fade is registered;
  // the other channel is long silent (or idle) and is cleared for the new
  // effect, together with a fade left on it from an earlier cut.
  FadeOut& fade = fades_[heard_];
  fade = {fadeFrames_, fadeFrames_};
  Mix_RegisterEffect(heard_, StepFade, nullptr, &fade);
  heard_ = 1 - heard_;
  Mix_HaltChannel(heard_);
  Mix_UnregisterAllEffects(heard_);
  Mix_PlayChannel(heard_, chunk, 0);
}

}  // namespace parvek
