#pragma once
// The music player over SDL_mixer's music stream: one MIDI file opened,
// played, asked whether it still plays, closed.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

#include "core/roles/sound.h"

namespace parvek {

class MediaPlayer {
 public:
  // When the music cannot play (no output device, no SoundFont) nothing
  // opens.
  explicit MediaPlayer(bool available) : available_(available) {}
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  // False when the music cannot play, while a file is open, or when the
  // file cannot be read whole, is no MIDI file or does not load.
  bool Open(const std::string& path);
  // Plays the open file from its start; nothing happens when none is open.
  void Play();
  MusicState Status() const;
  // Stops and forgets whatever is open.
  void Close();

 private:
  bool available_;
  // The open file's bytes, read by the decoder while it plays.
  std::string bytes_;
  Mix_Music* music_ = nullptr;  // null while nothing is open
  uint64_t lengthMs_ = 0;
  uint64_t startedAt_ = 0;
  bool started_ = false;
};

}  // namespace parvek
