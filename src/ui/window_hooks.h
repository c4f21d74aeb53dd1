#pragma once
// What the sound, score and network parts plug into the main window. Each
// hook left empty does nothing; without a sound device hook the game runs
// silent with the music and sound switches disabled.
#include <functional>
#include <string>

#include "port.h"

namespace parvek {

struct Game;

struct AudioHooks {
  // Whether a sound device is present, asked once by the window's load.
  std::function<bool()> hasSoundDevice;
  // With a device: fixes the music file path and starts the music when the
  // settings want it (the window's load).
  std::function<void(Game&)> startMusic;
  // The Click of Mem_Music and of Mem_Sound.
  std::function<void(Game&)> musicSwitch;
  std::function<void(Game&)> soundSwitch;
  std::function<void(SoundId)> playEffect;
  // The window's close: stops the music and deletes its temporary file.
  std::function<void(Game&)> closeMusic;
};

struct ScoreHooks {
  // Start-up: loads the score tables from `path`, or writes empty ones.
  std::function<void(Game&, const std::string& path)> loadScoreFile;
  // Mem_Record (modal), Mem_Look_Online, and the name entry dialog (modal).
  std::function<void(Game&)> showLeaderboard;
  std::function<void(Game&)> showOnlineLeaderboard;
  std::function<void(Game&)> showNameEntry;
  // The online score service's status: 0 offline, 2 uploading, 1 otherwise.
  std::function<int16_t()> onlineStatus;
};

struct NetworkHooks {
  // The link the core sends on.
  std::function<bool(const std::string& bytes)> sendText;
  std::function<bool()> isLinkOpen;
  std::function<void()> closeLink;
  // The connection dialog Form_Connection: shown modal; closed by the
  // receive side once the partners have met.
  std::function<void(Game&)> showConnectionDialog;
  std::function<void()> closeConnectionDialog;
};

struct WindowHooks {
  AudioHooks audio;
  ScoreHooks scores;
  NetworkHooks network;
};

}  // namespace parvek
