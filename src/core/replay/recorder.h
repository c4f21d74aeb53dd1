// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording a game: the recorder stands between the core and the roles that
// answer it (the clock, the event loop's waits, the dialogs, the link's, music
// player's and online service's answers), passing every call on and
// journalling what came back; the game's random numbers come from a generator
// whose seeds it journals. Inputs from the window enter the core through
// `Deliver`, which journals them where they came in.
#include <functional>
#include <optional>

#include "core/replay/journal.h"
#include "core/replay/journal_random.h"
#include "core/replay/replay_file.h"
#include "core/roles/roles.h"

namespace parvek {

class JournalRecorder : Clock,
                        Randomness,
                        EventLoop,
                        GuestStart,
                        Dialogs,
                        Link,
                        MusicPlayer,
                        MusicTracks,
                        OnlineService {
 public:
  // Seeds the game's random numbers from the real source, so that draws made
  // before the first game's journal begins are not the same every run. A
  // journal that passes `journalCap` is dropped, and its game keeps no replay.
  explicit JournalRecorder(const Roles& real, size_t journalCap = kMaxJournalBytes);
  JournalRecorder(const JournalRecorder&) = delete;
  JournalRecorder& operator=(const JournalRecorder&) = delete;

  // The roles a Game is made with: the recorder's own, the real ones for the
  // rest. They refer to this recorder, which must outlive the Game.
  Roles RecordingRoles();

  // Starts the journal of a new game from the state `g` is in, and seeds the
  // game's random numbers afresh from the real source.
  void Begin(const Game& g);

  // The recording point for what the window hands the core.
  InputOutcome Deliver(Game& g, const Input& input);

  // Whether the core, in the input it is taking, stands in one of its waits
  // (or takes no input): only there can an input come in that a replay can
  // place again.
  bool InsideAWait() const { return inputsUnderWay_ == 0 || waitsOpen_ > 0; }
  // Runs `opened` each time the core opens a wait, inside it.
  void WhenAWaitOpens(std::function<void()> opened) { waitOpened_ = std::move(opened); }

  // Whether the host's hello has queued a guest's game that has not come in
  // yet as an input.
  bool GuestGameQueued() const { return guestGameQueued_; }

  const JournalWriter& Journal() const { return journal_; }
  // The replay of the game just ended in `g`, dated `date` (seconds since
  // 1970); none when its journal passed the cap (the game went on all the
  // same: recording never stands in its way).
  std::optional<Replay> Finish(const Game& g, int64_t date) const;

 private:
  uint32_t TickCount() override;
  double Now() override;
  float NextRandom() override;
  void Reseed() override;
  void StartGuestGame() override;
  void YieldOnce() override;
  void WaitYielding(int16_t ms) override;
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void ShowNameEntry() override;
  void ShowConnectionDialog() override;
  void CloseConnectionDialog() override { real_.dialogs.CloseConnectionDialog(); }
  bool SendText(const std::string& bytes) override;
  bool IsLinkOpen() override;
  void CloseLink() override { real_.link.CloseLink(); }
  bool CanPlayMusic() override;
  bool OpenMusic(std::string_view midi) override;
  void PlayMusic() override { real_.music.PlayMusic(); }
  MusicState MusicStatus() override;
  void CloseMusic() override { real_.music.CloseMusic(); }
  std::string_view MidiResource(int16_t id) override;
  OnlineState OnlineStatus() override;
  // Reseeds the real source and draws a 32-bit seed from it.
  uint32_t FreshSeed();
  bool Answered(AnswerKind kind, bool answer) {
    journal_.Answer(kind, answer);
    return answer;
  }

  Roles real_;
  JournalWriter journal_;
  JournalRandom random_;
  bool guestGameQueued_ = false;
  int inputsUnderWay_ = 0;
  // The waits open in the input being taken.
  int waitsOpen_ = 0;
  std::function<void()> waitOpened_;

  friend class WaitScope;
};

}  // namespace parvek
