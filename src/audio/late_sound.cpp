// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/late_sound.h"

namespace parvek {

// With no output attached, the call is dropped rather than kept, and the two music calls below
// work the same way.
void LateSound::PlaySoundEffect(Effect effect) {
  if (output_) output_->PlaySoundEffect(effect);
}

void LateSound::PlayMusic() {
  if (output_) output_->PlayMusic();
}

void LateSound::CloseMusic() {
  if (output_) output_->CloseMusic();
}

}  // namespace parvek
