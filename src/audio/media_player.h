#pragma once
// A small media command layer over SDL_mixer's music player: one MIDI file
// opened under an alias, played, asked whether it has stopped, closed.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace parvek {

struct MediaReply {
  bool ok = false;
  std::string text;  // the answer, or what went wrong
};

class MediaPlayer {
 public:
  // With a reason the music cannot play (no output device, no SoundFont)
  // every command fails with that reason.
  explicit MediaPlayer(std::string unavailable) : unavailable_(std::move(unavailable)) {}
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  MediaReply Send(std::string_view command);
  // Stops and forgets whatever is open.
  void Close();

 private:
  MediaReply Open(const std::string& path, const std::string& alias);
  MediaReply Play();
  MediaReply Status() const;

  std::string unavailable_;
  std::string alias_;  // empty while nothing is open
  // The open file's bytes, read by the decoder while it plays.
  std::string bytes_;
  Mix_Music* music_ = nullptr;
  uint64_t lengthMs_ = 0;
  uint64_t startedAt_ = 0;
  bool started_ = false;
};

}  // namespace parvek
