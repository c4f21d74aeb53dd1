// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/media_player.h"

#include <SDL.h>

#include <cmath>

#include "audio/midi_file.h"

namespace parvek {

bool MediaPlayer::Open(std::string_view midi) {
  if (!available_ || open_) return false;
  const auto summary = ReadMidiSummary(midi);
  if (!summary) return false;
  bytes_ = std::string(midi);
  open_ = true;
  playAsked_ = false;
  lengthMs_ = static_cast<uint64_t>(std::ceil(summary->seconds * 1000));
  synth_.Load();
  return true;
}

void MediaPlayer::Play() {
  if (!open_) return;
  playAsked_ = true;
  playAskedAt_ = SDL_GetTicks64();
  synth_.Play(bytes_);
}

// The synthesiser lets the last notes ring for seconds after the final
// event; the track counts as stopped once its own length has played, so that
// the next one follows at once.
MusicState MediaPlayer::Status() const {
  if (!open_) return MusicState::None;
  const MidiSynth::State synth = synth_.Status();
  if (synth == MidiSynth::State::Failed) return MusicState::None;
  const bool sounding = synth == MidiSynth::State::Loading || synth == MidiSynth::State::Sounding;
  const bool playing = playAsked_ && sounding && SDL_GetTicks64() - playAskedAt_ < lengthMs_;
  return playing ? MusicState::Playing : MusicState::Stopped;
}

void MediaPlayer::Close() {
  synth_.Stop();
  bytes_.clear();
  open_ = false;
  playAsked_ = false;
}

}  // namespace parvek
