// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a journal back: roles that answer the core from the journal (the
// clock, randomness, the waits, the dialogs, the link's, music player's and
// online service's answers) and serve each journalled input inside the wait
// it came in, while a Game made with them plays the game again. Drawing, sound
// effects and the other roles are whatever the caller hands in (a window that
// shows the replay, or nobody); its dialogs are shown the replay's boxes and
// questions, but the answers and the time they stood open are the journal's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/replay/journal.h"
#include "core/replay/journal_random.h"
#include "core/roles/roles.h"

namespace parvek {

// How a playback ended.
enum class PlaybackEnd {
  Played,        // every entry was played, and the core asked for nothing more (or only to go on
                 // from the name entry of a game that is over)
  Disagrees,     // the core asked for something other than the journal's next entry
  EndsEarly,     // the core asked for more after the journal's last entry
  Damaged,       // an entry could not be read
  TooLong,       // the step budget ran out
  Stopped,       // the pace asked to stop (a viewer's stop)
};

// Paces a playback shown to a viewer: told each clock reading the journal
// gives, before the core has it, it may take the time the reading says has
// passed; false stops the playback at the core's next call.
using PlaybackPace = std::function<bool(uint32_t tick)>;

// Steps (entries played and random numbers drawn) a playback takes at most:
// a whole game of eleven levels, 23 minutes long, takes about 135,000.
inline constexpr uint64_t kMaxPlaybackSteps = 4'000'000;

class JournalPlayback : Clock, Randomness, EventLoop, Dialogs, Link, MusicPlayer, MusicTracks, OnlineService {
 public:
  // `others` plays the roles the journal does not answer. `maxSteps` bounds
  // the entries played and the random numbers drawn (a shuffle draws
  // thousands between two entries), so no journal runs without end.
  JournalPlayback(std::string_view journal, const Roles& others, uint64_t maxSteps = kMaxPlaybackSteps)
      : journal_(journal), others_(others), maxSteps_(maxSteps) {}
  JournalPlayback(const JournalPlayback&) = delete;
  JournalPlayback& operator=(const JournalPlayback&) = delete;

  // The roles to make the Game with; they refer to this playback.
  Roles PlaybackRoles();

  // Without a pace a playback runs as fast as it can.
  void PaceWith(PlaybackPace pace) { pace_ = std::move(pace); }

  // Delivers the inputs that came in outside any wait, each running what it
  // ran when recorded (a start runs its whole game), until the journal ends
  // or stops agreeing. The journal opens with the state the game started
  // from, which is put into `g` (a Game made fresh, whose file paths are
  // empty: a replay writes no file), and the first seed.
  PlaybackEnd Play(Game& g);

  // Entries played and numbers drawn so far.
  uint64_t Steps() const { return journal_.Taken() + draws_; }

 private:
  struct Stop {
    PlaybackEnd why;
  };
  // Throws `why`. From then on every role answers without throwing, so the
  // core's destructors can ask while the stop unwinds it.
  [[noreturn]] void StopWith(PlaybackEnd why);
  // Stopped, or any other exception on its way out of the core: the roles
  // answer harmless defaults.
  bool Unwinding() const;
  // The next entry, which must be of `type`; else the playback stops.
  const JournalEntry& Expect(JournalEntry::Type type);
  // The same for the clock, which the core also reads in destructors (a
  // modal window's close), where nothing may be thrown: a reading that does
  // not agree answers a default and the stop comes at the next other call.
  const JournalEntry& Read(JournalEntry::Type type);
  // The next entry if it is of `type`; else nothing, and why in `pending_`.
  const JournalEntry* Next(JournalEntry::Type type);
  uint32_t AnswerOf(AnswerKind kind);
  // Plays a wait of `kind`: the inputs served inside it, up to its close.
  void Wait(WaitKind kind);

  uint32_t TickCount() override;
  double Now() override { return Read(JournalEntry::Type::Now).seconds; }
  float NextRandom() override;
  void Reseed() override { random_.Seed(Expect(JournalEntry::Type::Reseed).seed); }
  void YieldOnce() override { Wait(WaitKind::YieldOnce); }
  void WaitYielding(int16_t) override { Wait(WaitKind::WaitYielding); }
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void ShowNameEntry() override;
  void ShowConnectionDialog() override { Wait(WaitKind::ConnectionDialog); }
  void CloseConnectionDialog() override {}
  bool SendText(const std::string&) override { return AnswerOf(AnswerKind::SendOk) != 0; }
  bool IsLinkOpen() override { return AnswerOf(AnswerKind::LinkOpen) != 0; }
  void CloseLink() override {}
  bool CanPlayMusic() override { return AnswerOf(AnswerKind::CanPlayMusic) != 0; }
  bool OpenMusic(std::string_view) override { return AnswerOf(AnswerKind::OpenMusic) != 0; }
  void PlayMusic() override {}
  MusicState MusicStatus() override;
  void CloseMusic() override {}
  // A replay carries no music: a track the program carried stands as a few
  // bytes that play nothing.
  std::string_view MidiResource(int16_t) override;
  OnlineState OnlineStatus() override;

  JournalReader journal_;
  Roles others_;
  uint64_t maxSteps_;
  JournalRandom random_;
  uint64_t draws_ = 0;
  bool stopped_ = false;
  // A stop found where nothing could be thrown, due at the next call.
  std::optional<PlaybackEnd> pending_;
  // What a stopped playback answers.
  JournalEntry fallback_;
  // The entry taken last, which the caller reads until it takes the next.
  JournalEntry last_;
  Game* game_ = nullptr;
  PlaybackPace pace_;
};

}  // namespace parvek
