#include "media_player.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "media_command.h"
#include "midi_file.h"

namespace parvek {
namespace {

// Far beyond any track of ours; keeps a wrong path from filling memory.
constexpr std::streamoff kMaxFileBytes = 16 << 20;

MediaReply Ok(std::string text = {}) { return {true, std::move(text)}; }
MediaReply Error(std::string text) { return {false, std::move(text)}; }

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

MediaReply MediaPlayer::Send(std::string_view command) {
  const ParsedMediaCommand parsed = ParseMediaCommand(command);
  if (!parsed.ok) return Error(parsed.error);
  if (!unavailable_.empty()) return Error(unavailable_);
  const MediaCommand& c = parsed.command;
  if (c.verb == MediaCommand::Verb::Open) return Open(c.path, c.alias);
  if (alias_.empty() || !SameWord(c.alias, alias_)) return Error("unknown alias: " + c.alias);
  switch (c.verb) {
    case MediaCommand::Verb::Play:
      return Play();
    case MediaCommand::Verb::Status:
      return Status();
    default:
      Close();
      return Ok();
  }
}

MediaReply MediaPlayer::Open(const std::string& path, const std::string& alias) {
  if (!alias_.empty()) return Error("alias already open: " + alias_);
  std::string bytes;
  if (!ReadWhole(path, bytes)) return Error("cannot read " + path);
  const auto summary = ReadMidiSummary(bytes);
  if (!summary) return Error("not a MIDI file: " + path);
  bytes_ = std::move(bytes);
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  if (!music_) {
    bytes_.clear();
    return Error(std::string("cannot load ") + path + ": " + Mix_GetError());
  }
  alias_ = alias;
  lengthMs_ = static_cast<uint64_t>(std::ceil(summary->seconds * 1000));
  started_ = false;
  return Ok();
}

MediaReply MediaPlayer::Play() {
  if (Mix_PlayMusic(music_, 0) != 0) return Error(std::string("cannot play: ") + Mix_GetError());
  startedAt_ = SDL_GetTicks64();
  started_ = true;
  return Ok();
}

// The synthesiser lets the last notes ring for seconds after the final
// event; the track counts as stopped once its own length has played, so that
// the next one follows at once.
MediaReply MediaPlayer::Status() const {
  const bool playing = started_ && Mix_PlayingMusic() && SDL_GetTicks64() - startedAt_ < lengthMs_;
  return Ok(playing ? "playing" : "stopped");
}

void MediaPlayer::Close() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  bytes_.clear();
  alias_.clear();
  started_ = false;
}

}  // namespace parvek
