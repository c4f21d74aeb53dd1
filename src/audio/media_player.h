#pragma once
// The music player over SDL_mixer's music stream: one MIDI file opened,
// played, asked whether it still plays, closed.
//
// The synthesiser loads the SoundFont whenever a file opens, which takes
// longer than a frame: the file loads on a thread of its own, so that opening
// never holds up the window, and a Play asked for meanwhile starts the music
// once it has loaded.
#include <SDL_mixer.h>
#include <SDL_thread.h>

#include <cstdint>
#include <mutex>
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
  // file cannot be read whole or is no MIDI file. A file the synthesiser
  // then fails to load counts as closed.
  bool Open(const std::string& path);
  // Plays the open file from its start, at once or as soon as it has
  // loaded; nothing happens when none is open.
  void Play();
  // Playing from Play until the file's own length has passed, the time it
  // took to load included: a slow load shortens the track's last note rather
  // than putting off the next track.
  MusicState Status() const;
  // Stops and forgets whatever is open; waits for a load under way.
  void Close();

 private:
  // Runs on loader_, an SDL thread: SDL frees what it keeps for a thread
  // (its error text) only for its own threads.
  static int Load(void* player);

  bool available_;
  // The open file's bytes, read by the loader and then by the decoder.
  std::string bytes_;
  SDL_Thread* loader_ = nullptr;

  mutable std::mutex mutex_;  // guards what follows
  bool open_ = false;
  bool loading_ = false;
  bool playAsked_ = false;
  Mix_Music* music_ = nullptr;  // null until loaded
  uint64_t lengthMs_ = 0;
  uint64_t playAskedAt_ = 0;
};

}  // namespace parvek
