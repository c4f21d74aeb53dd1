// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output's effects, by name.
#include "core/audio/effect.h"

namespace parvek {

class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  // Starts `effect` and returns at once.
  virtual void PlaySoundEffect(Effect effect) = 0;
  // True when the machine has a sound output device.
  virtual bool HasSoundDevice() = 0;
};

}  // namespace parvek
