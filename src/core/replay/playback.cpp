// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/playback.h"

#include <exception>

#include "core/game.h"

namespace parvek {

// Eight role slots point at this playback and the other ten come from others_.
Roles JournalPlayback::PlaybackRoles() {
  const Roles& o = others_;
  return {*this,       *this,         *this,      o.musicTimer, o.guestStart,    o.programExit,
          o.boardView, o.statusStrip, o.messages, o.boardInput, o.partnerCursor, o.menuView,
          *this,       o.effects,     *this,      *this,        *this,           *this};
}

void JournalPlayback::StopWith(PlaybackEnd why) {
  // stopped_ is set before the throw, so every role that a destructor calls while the stop unwinds
  // answers a default instead of throwing again.
  stopped_ = true;
  throw Stop{why};
}

// The uncaught-exception count also covers any exception other than Stop that is leaving the core.
bool JournalPlayback::Unwinding() const { return stopped_ || std::uncaught_exceptions() > 0; }

uint32_t JournalPlayback::TickCount() {
  const uint32_t tick = Read(JournalEntry::Type::Tick).tick;
  // Read in destructors too: a stop is due at the next call, not thrown here.
  if (pace_ && !Unwinding() && !pending_ && !pace_(tick)) pending_ = PlaybackEnd::Stopped;
  return tick;
}

float JournalPlayback::NextRandom() {
  if (Unwinding()) return 0;
  if (pending_) StopWith(*pending_);
  // Each draw counts as a step, so a shuffle's thousands of draws spend the budget just as entries
  // do.
  if (Steps() >= maxSteps_) StopWith(PlaybackEnd::TooLong);
  ++draws_;
  return random_.Next();
}

// Never throws, so Read can use it; it records the reason for a stop in pending_.
const JournalEntry* JournalPlayback::Next(JournalEntry::Type type) {
  if (Steps() >= maxSteps_) {
    pending_ = PlaybackEnd::TooLong;
    return nullptr;
  }
  const JournalEntry* entry = journal_.Peek();
  if (!entry || entry->type != type) {
    // Damage is checked first, because a damaged stream also answers no entry and would otherwise
    // read as ending early.
    pending_ = journal_.Damaged() ? PlaybackEnd::Damaged
               : !entry          ? PlaybackEnd::EndsEarly
                                 : PlaybackEnd::Disagrees;
    return nullptr;
  }
  last_ = journal_.Take();
  return &last_;
}

const JournalEntry& JournalPlayback::Expect(JournalEntry::Type type) {
  fallback_.type = type;
  if (Unwinding()) return fallback_;
  if (pending_) StopWith(*pending_);
  const JournalEntry* entry = Next(type);
  // Next answered nothing, so pending_ already holds the reason for the stop.
  if (!entry) StopWith(*pending_);
  return *entry;
}

const JournalEntry& JournalPlayback::Read(JournalEntry::Type type) {
  fallback_.type = type;
  // Once a stop is pending, every reading answers the fallback entry, which has only its type set.
  if (Unwinding() || pending_) return fallback_;
  const JournalEntry* entry = Next(type);
  return entry ? *entry : fallback_;
}

uint32_t JournalPlayback::AnswerOf(AnswerKind kind) {
  if (Unwinding()) return 0;
  const JournalEntry& entry = Expect(JournalEntry::Type::Answer);
  // An answer of another kind means the core asked something other than what was recorded.
  if (entry.answer != kind) StopWith(PlaybackEnd::Disagrees);
  return entry.value;
}

void JournalPlayback::Wait(WaitKind kind) {
  if (Unwinding()) return;
  if (Expect(JournalEntry::Type::WaitBegins).wait != kind) StopWith(PlaybackEnd::Disagrees);
  // The inputs served inside this wait, up to its close.
  for (;;) {
    const JournalEntry* entry = journal_.Peek();
    // Inputs are delivered as they come. DeliverInput may enter a nested wait, which takes its own
    // opening and close before this loop peeks again.
    if (entry && entry->type == JournalEntry::Type::Input) {
      const Input input = entry->input;
      Expect(JournalEntry::Type::Input);
      DeliverInput(*game_, input);
      continue;
    }
    // An upload sent from the score's name entry carries the journal up to
    // there: the game is over and its figures are final.
    if (!entry && kind == WaitKind::NameEntry && !journal_.Damaged() && game_->session.gameOver)
      StopWith(PlaybackEnd::Played);
    Expect(JournalEntry::Type::WaitEnds);
    return;
  }
}

void JournalPlayback::ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  others_.dialogs.ShowMessageBox(text, title, icon);
  Wait(WaitKind::MessageBox);
}

void JournalPlayback::ShowNameEntry() {
  // Whether a score enters the tables depends on tables a replay does not
  // have: the entry's wait is played when the journal holds one.
  const JournalEntry* entry = journal_.Peek();
  if (entry && entry->type == JournalEntry::Type::WaitBegins && entry->wait == WaitKind::NameEntry)
    Wait(WaitKind::NameEntry);
}

bool JournalPlayback::AskYesNo(const std::string& text, const std::string& title) {
  others_.dialogs.AskYesNo(text, title);
  Wait(WaitKind::Question);
  return AnswerOf(AnswerKind::YesNo) != 0;
}

MusicState JournalPlayback::MusicStatus() {
  const uint32_t state = AnswerOf(AnswerKind::MusicStatus);
  // A value past the last MusicState never comes from a recording, so it counts as disagreement.
  if (state > static_cast<uint32_t>(MusicState::Stopped)) StopWith(PlaybackEnd::Disagrees);
  return static_cast<MusicState>(state);
}

std::string_view JournalPlayback::MidiResource(int16_t) {
  return AnswerOf(AnswerKind::TrackCarried) != 0 ? std::string_view("MThd") : std::string_view();
}

OnlineState JournalPlayback::OnlineStatus() {
  const uint32_t state = AnswerOf(AnswerKind::OnlineStatus);
  if (state > static_cast<uint32_t>(OnlineState::Uploading)) StopWith(PlaybackEnd::Disagrees);
  return static_cast<OnlineState>(state);
}

PlaybackEnd JournalPlayback::Play(Game& g) {
  game_ = &g;
  try {
    // The journal must open with its Start entry; any other entry stops the playback before the
    // game is changed.
    ApplyStart(g, Expect(JournalEntry::Type::Start).start);
    // A replay writes no file: a save it attempts fails unseen.
    g.saveFailureTold = true;
    Reseed();
    // These are the inputs that came outside any wait. A start input runs its whole game inside
    // DeliverInput, and the roles take that game's waits and answers from the journal.
    while (!journal_.AtEnd()) {
      const Input input = Expect(JournalEntry::Type::Input).input;
      DeliverInput(g, input);
    }
  } catch (const Stop& stop) {
    return stop.why;
  }
  // The loop can end normally while a stop set where nothing could be thrown is still pending;
  // that reason then wins over Played.
  if (pending_) return *pending_;
  return journal_.Damaged() ? PlaybackEnd::Damaged : PlaybackEnd::Played;
}

}  // namespace parvek
