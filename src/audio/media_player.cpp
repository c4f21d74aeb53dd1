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
  if (!available_) return false;
  {
    const std::lock_guard lock(mutex_);
    if (open_) return false;
  }
  std::string bytes;
  if (!ReadWhole(path, bytes)) return false;
  const auto summary = ReadMidiSummary(bytes);
  if (!summary) return false;
  bytes_ = std::move(bytes);
  {
    const std::lock_guard lock(mutex_);
    open_ = true;
    loading_ = true;
    playAsked_ = false;
    lengthMs_ = static_cast<uint64_t>(std::ceil(summary->seconds * 1000));
  }
  loader_ = SDL_CreateThread(&MediaPlayer::Load, "parvek-music", this);
  // No thread to be had: the load holds up the caller, as it would anyway.
  if (!loader_) Load(this);
  return true;
}

int MediaPlayer::Load(void* player) {
  MediaPlayer& self = *static_cast<MediaPlayer*>(player);
  Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(self.bytes_.data(), static_cast<int>(self.bytes_.size())), 1);
  const std::lock_guard lock(self.mutex_);
  self.music_ = music;
  self.loading_ = false;
  if (self.music_ && self.playAsked_) Mix_PlayMusic(self.music_, 0);
  return 0;
}

void MediaPlayer::Play() {
  const std::lock_guard lock(mutex_);
  if (!open_) return;
  playAsked_ = true;
  playAskedAt_ = SDL_GetTicks64();
  if (music_) Mix_PlayMusic(music_, 0);
}

// The synthesiser lets the last notes ring for seconds after the final
// event; the track counts as stopped once its own length has played, so that
// the next one follows at once.
MusicState MediaPlayer::Status() const {
  const std::lock_guard lock(mutex_);
  if (!open_) return MusicState::None;
  if (!loading_ && !music_) return MusicState::None;
  const bool sounding = loading_ || Mix_PlayingMusic();
  const bool playing = playAsked_ && sounding && SDL_GetTicks64() - playAskedAt_ < lengthMs_;
  return playing ? MusicState::Playing : MusicState::Stopped;
}

void MediaPlayer::Close() {
  if (loader_) {
    SDL_WaitThread(loader_, nullptr);
    loader_ = nullptr;
  }
  const std::lock_guard lock(mutex_);
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  bytes_.clear();
  open_ = false;
  loading_ = false;
  playAsked_ = false;
}

}  // namespace parvek
