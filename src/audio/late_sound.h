// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output the game is built with before the module's has come:
// until then an effect asked for is dropped, not kept for later, and
// nothing can play, as without a device. Once handed the module's output,
// it passes every call on to it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "audio/sound_module.h"

namespace parvek {

class LateSound final : public SoundSystem {
 public:
  // Takes the output for the rest of the run; null leaves the game silent.
  void Attach(std::unique_ptr<SoundSystem> output) { output_ = std::move(output); }

  void PlaySoundEffect(Effect effect) override;
  bool HasSoundDevice() override { return output_ && output_->HasSoundDevice(); }
  bool CanPlayMusic() override { return output_ && output_->CanPlayMusic(); }
  bool OpenMusic(std::string_view midi) override { return output_ && output_->OpenMusic(midi); }
  void PlayMusic() override;
  MusicState MusicStatus() override { return output_ ? output_->MusicStatus() : MusicState::None; }
  void CloseMusic() override;
  std::string_view MidiResource(int16_t id) override { return output_ ? output_->MidiResource(id) : std::string_view(); }

 private:
  std::unique_ptr<SoundSystem> output_;
};

}  // namespace parvek
