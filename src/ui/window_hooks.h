#pragma once
// What the sound, score and network parts plug into the main window. Each
// hook left empty does nothing.
#include <functional>
#include <string>
#include <string_view>

#include "port.h"

class QWidget;

namespace parvek {

struct Game;

// The sound output device. Without one the game runs silent with the music
// and sound switches disabled.
struct AudioHooks {
  std::function<bool()> hasSoundDevice;
  std::function<void(SoundId)> playEffect;
  // The bytes of MIDI track `id`, and one media command with its reply.
  std::function<std::string_view(int16_t id)> midiResource;
  std::function<std::string(const std::string& command)> mediaCommand;
};

struct ScoreHooks {
  // Start-up: loads the score tables from `path`, or writes empty ones.
  std::function<void(Game&, const std::string& path)> loadScoreFile;
  // Mem_Record (modal), Mem_Look_Online, and the name entry dialog (modal),
  // each over the main window.
  std::function<void(Game&, QWidget* parent)> showLeaderboard;
  std::function<void(Game&, QWidget* parent)> showOnlineLeaderboard;
  std::function<void(Game&, QWidget* parent)> showNameEntry;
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
