// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects on the open mixer, one heard at a time: a new effect
// cuts off the one playing, which fades out over a few milliseconds on the
// second of two channels instead of stopping dead (a click). Each effect is
// decoded once, at its first play, and kept.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>

#include "core/audio/effect.h"

namespace parvek {

class EffectPlayer {
 public:
  // The mixer must be open with 16-bit stereo output at `rate`; the effects
  // play at `volume` (of MIX_MAX_VOLUME).
  EffectPlayer(int rate, int volume);
  ~EffectPlayer();
  EffectPlayer(const EffectPlayer&) = delete;
  EffectPlayer& operator=(const EffectPlayer&) = delete;

  // Effects not carried play nothing and cut nothing off.
  void Play(Effect effect);

  // A linear fade to silence applied to one channel's samples as they are
  // mixed; silence after it.
  struct FadeOut {
    int frames = 1;
    int framesLeft = 0;
  };

 private:
  Mix_Chunk* Chunk(Effect effect);

  static constexpr int kChannels = 2;
  std::map<Effect, Mix_Chunk*> chunks_;
  int heard_ = 0;  // the channel of the effect played last
  int fadeFrames_;
  FadeOut fades_[kChannels];
};

}  // namespace parvek
