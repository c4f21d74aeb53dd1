// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: a sound output that records, a first pair
// played on an easy level, a scripted player of a whole game, and the replay
// it leaves.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_module.h"
#include "core/replay/replay_file.h"
#include "core/session/menu_model.h"

namespace parvek {

struct Game;
class Form_Main;

// A sound device with a SoundFont that records the music player's calls
// ("open BYTES", "play", "status", "close") and the effects; the status it
// answers is `status`.
class RecordingSound : public SoundSystem {
 public:
  bool HasSoundDevice() override { return true; }
  bool CanPlayMusic() override { return true; }
  std::string_view MidiResource(int16_t) override { return "MThd"; }
  bool OpenMusic(std::string_view midi) override;
  void PlayMusic() override { commands.push_back("play"); }
  MusicState MusicStatus() override;
  void CloseMusic() override { commands.push_back("close"); }
  void PlaySoundEffect(Effect effect) override { effects.push_back(effect); }

  MusicState status = MusicState::Stopped;
  std::vector<std::string> commands;
  std::vector<Effect> effects;
};

// Lays a sorted easy level in the loaded window and removes its first pair
// with two clicks of the pointer.
void ClearFirstPairOfAnEasyLevel(Form_Main& window, Game& g);

// A scripted player starts the game of the menu item `start`, clears pairs
// with the pointer (player 2 also presses keys), then gives the game up
// with F12, saying yes; each other message box that opens meanwhile is
// accepted, the name entry answered with `name` when one is given, any other
// dialog but the connection dialog refused. Returns once the game has ended.
void PlayPairsThenGiveUp(Form_Main& window, Game& g, int pairs, MenuId start = MenuId::Diff0Easy,
                         const QString& name = {});
// The same with the game started by `start`.
void PlayPairsThenGiveUp(Form_Main& window, Game& g, int pairs, const std::function<void()>& start,
                         const QString& name = {});

// The replay kept in the data folder `dataDir`, when it holds exactly one and
// it reads.
std::optional<Replay> TheOneReplayIn(const QString& dataDir);

}  // namespace parvek
