// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A replay shown in the main window: the journal answers the core and the
// window draws what the core draws, at the pace of the journal's clock times
// the chosen speed. The replay's boxes and questions show as messages over
// the board (their answers and the time they stood open are the journal's);
// its sound effects play only while the viewer's sound is on; it plays no
// music and writes no file.
#include <QElapsedTimer>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/replay/playback.h"
#include "core/replay/replay_file.h"
#include "core/roles/null_roles.h"
#include "ui/common/event_waits.h"

namespace parvek {

class ReplayPlayer : NullMusicTimer, NullGuestStart, NullMenuView, Dialogs, SoundEffects, ProgramExit {
 public:
  // `window` draws and sounds; `viewerSoundOn` says whether the viewer's
  // sound is on now.
  ReplayPlayer(const Replay& replay, const Roles& window, EventWaits& waits, std::function<bool()> viewerSoundOn);
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // The game the replay plays, which the window draws meanwhile.
  Game& game() { return game_; }
  // Plays the replay to its end, or until stopped.
  PlaybackEnd Play() { return playback_.Play(game_); }

  // 1, 2 or 8 times the recorded pace.
  void SetSpeed(int times) { speed_ = times; }
  int speed() const { return speed_; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  void Stop() { stopped_ = true; }

 private:
  Roles Others(const Roles& window);
  // Takes the time from the last clock reading to `tick` at the chosen
  // speed, serving the window's events; false once stopped.
  bool Pace(uint32_t tick);

  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void ShowNameEntry() override {}
  void ShowConnectionDialog() override {}
  void CloseConnectionDialog() override {}
  void PlaySoundEffect(Effect effect) override;
  bool HasSoundDevice() override { return windowEffects_.HasSoundDevice(); }
  void EndProgram() override { Stop(); }

  std::string journal_;
  EventWaits& waits_;
  Messages& messages_;
  SoundEffects& windowEffects_;
  std::function<bool()> viewerSoundOn_;
  JournalPlayback playback_;
  Game game_;
  int speed_ = 1;
  bool paused_ = false;
  bool stopped_ = false;
  bool paceStarted_ = false;
  uint32_t lastTick_ = 0;
  // When, on `sinceStart_`, the last reading is due.
  double dueMs_ = 0;
  QElapsedTimer sinceStart_;
};

}  // namespace parvek
