#include "audio/media_player.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "audio/midi_file.h"

namespace parvek {
namespace {

// Far beyond any track of ours; keeps a wrong path from filling memory.
constexpr std::streamoff kMaxFileBytes = 16 << 20;

bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxFileBytes) return false;
  in.seekg(0);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return static_cast<std::streamoff>(bytes.size()) == size;
}

}  // namespace

MediaPlayer::~MediaPlayer() { Close(); }

bool MediaPlayer::Open(const std::string& path) {
  if (!available_ || music_) return false;
  std::string bytes;
  if (!ReadWhole(path, bytes)) return false;
  const auto summary = ReadMidiSummary(bytes);
  if (!summary) return false;
  bytes_ = std::move(bytes);
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  if (!music_) {
    bytes_.clear();
    return false;
  }
  lengthMs_ = static_cast<uint64_t>(std::ceil(summary->seconds * 1000));
  started_ = false;
  return true;
}

void MediaPlayer::Play() {
  if (!music_ || Mix_PlayMusic(music_, 0) != 0) return;
  startedAt_ = SDL_GetTicks64();
  started_ = true;
}

// The synthesiser lets the last notes ring for seconds after the final
// event; the track counts as stopped once its own length has played, so that
// the next one follows at once.
MusicState MediaPlayer::Status() const {
  if (!music_) return MusicState::None;
  const bool playing = started_ && Mix_PlayingMusic() && SDL_GetTicks64() - startedAt_ < lengthMs_;
  return playing ? MusicState::Playing : MusicState::Stopped;
}

void MediaPlayer::Close() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  bytes_.clear();
  started_ = false;
}

}  // namespace parvek
