// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/recorder.h"

#include <utility>

#include "core/game.h"
#include "core/replay/figures.h"

namespace parvek {

// Journals the opening of a wait and, however it is left, its close.
class WaitScope {
 public:
  // The wait is journalled before it is counted and before waitOpened_ runs, so the callback
  // already sees InsideAWait() as true, and anything it journals falls inside the wait.
  WaitScope(JournalRecorder& recorder, WaitKind kind) : recorder_(recorder) {
    recorder_.journal_.WaitBegins(kind);
    ++recorder_.waitsOpen_;
    if (recorder_.waitOpened_) recorder_.waitOpened_();
  }
  // Undoes the constructor in reverse order. Because it is a destructor, it also closes the wait
  // when the real role throws, so every WaitBegins keeps its WaitEnds.
  ~WaitScope() {
    --recorder_.waitsOpen_;
    recorder_.journal_.WaitEnds();
  }
  // A copy would close the same wait twice.
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;

 private:
  JournalRecorder& recorder_;
};

namespace {

// Counts the waits of one input at a time: an input taken inside a wait
// starts with none open, and the outer input's count comes back after it.
class InputScope {
 public:
  // std::exchange saves the outer count and zeroes it. Example: an input taken while one wait is
  // open runs with inputs at 2 and waits at 0; on return, inputs goes back to 1 and waits to 1.
  InputScope(int& inputs, int& waits) : inputs_(inputs), waits_(waits), outerWaits_(std::exchange(waits, 0)) {
    ++inputs_;
  }
  ~InputScope() {
    --inputs_;
    waits_ = outerWaits_;
  }
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  int& inputs_;
  int& waits_;
  int outerWaits_;
};

}  // namespace

// This first seed goes into the generator but not into the journal; Begin journals the seed each
// game uses.
JournalRecorder::JournalRecorder(const Roles& real, size_t journalCap)
    : real_(real), journal_(kJournalRoom, journalCap) {
  random_.Seed(FreshSeed());
}

// Clear drops the previous game's records, and Reseed comes after Start so that the new seed is
// journalled inside this game.
void JournalRecorder::Begin(const Game& g) {
  journal_.Clear();
  journal_.Start(StartOf(g));
  Reseed();
}

Roles JournalRecorder::RecordingRoles() {
  const Roles& r = real_;
  // Each *this is a role the recorder implements and journals; every other slot passes the real
  // role through with nothing recorded.
  return {*this,       *this,         *this,      r.musicTimer, *this,           r.programExit,
          r.boardView, r.statusStrip, r.messages, r.boardInput, r.partnerCursor, r.menuView,
          *this,       r.effects,     *this,      *this,        *this,           *this};
}

std::optional<Replay> JournalRecorder::Finish(const Game& g, int64_t date) const {
  // A dropped journal is incomplete, so no replay could be played back from it.
  if (journal_.Dropped()) return std::nullopt;
  return Replay{FiguresOf(g, date), journal_.Bytes()};
}

InputOutcome JournalRecorder::Deliver(Game& g, const Input& input) {
  // The flag clears when the queued guest game arrives as an input.
  if (input.kind == InputKind::GuestGame) guestGameQueued_ = false;
  // The input is journalled before the core takes it, so it comes before everything its handling
  // journals; the scope then lasts until DeliverInput returns.
  journal_.Deliver(input);
  const InputScope scope(inputsUnderWay_, waitsOpen_);
  return DeliverInput(g, input);
}

uint32_t JournalRecorder::TickCount() {
  // The real value is journalled and handed back unchanged, so a replay can give the core the same
  // value at the same point.
  const uint32_t tick = real_.clock.TickCount();
  journal_.Tick(tick);
  return tick;
}

double JournalRecorder::Now() {
  const double seconds = real_.clock.Now();
  journal_.Now(seconds);
  return seconds;
}

// Single draws are not journalled: the generator's output follows from the seeds that Reseed
// journals.
float JournalRecorder::NextRandom() { return random_.Next(); }

uint32_t JournalRecorder::FreshSeed() {
  real_.random.Reseed();
  // 24 bits from one draw and 8 from the next.
  const auto high = static_cast<uint32_t>(real_.random.NextRandom() * 16777216.0f);
  // Example: draws of 0.5 and 0.25 give high 8388608 and low 64, so the seed is 0x80000040.
  const auto low = static_cast<uint32_t>(real_.random.NextRandom() * 256.0f);
  return high << 8 | low;
}

void JournalRecorder::Reseed() {
  const uint32_t seed = FreshSeed();
  // The seed is journalled before it takes effect, so a replay can seed its generator with the
  // same value.
  journal_.Reseed(seed);
  random_.Seed(seed);
}

void JournalRecorder::StartGuestGame() {
  // The flag is set before the real call, so if that call delivers the guest game at once, Deliver
  // clears it rather than leaving it set.
  guestGameQueued_ = true;
  real_.guestStart.StartGuestGame();
}

void JournalRecorder::YieldOnce() {
  // The scope marks the time the real loop runs as a wait, which is where InsideAWait lets inputs
  // come in.
  const WaitScope wait(*this, WaitKind::YieldOnce);
  real_.loop.YieldOnce();
}

void JournalRecorder::WaitYielding(int16_t ms) {
  const WaitScope wait(*this, WaitKind::WaitYielding);
  real_.loop.WaitYielding(ms);
}

void JournalRecorder::ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  const WaitScope wait(*this, WaitKind::MessageBox);
  real_.dialogs.ShowMessageBox(text, title, icon);
}

bool JournalRecorder::AskYesNo(const std::string& text, const std::string& title) {
  bool yes = false;
  {
    // The inner block closes the wait before the answer is journalled, so the answer's record
    // follows the wait's end.
    const WaitScope wait(*this, WaitKind::Question);
    yes = real_.dialogs.AskYesNo(text, title);
  }
  return Answered(AnswerKind::YesNo, yes);
}

void JournalRecorder::ShowNameEntry() {
  const WaitScope wait(*this, WaitKind::NameEntry);
  real_.dialogs.ShowNameEntry();
}

void JournalRecorder::ShowConnectionDialog() {
  const WaitScope wait(*this, WaitKind::ConnectionDialog);
  real_.dialogs.ShowConnectionDialog();
}

bool JournalRecorder::SendText(const std::string& bytes) {
  return Answered(AnswerKind::SendOk, real_.link.SendText(bytes));
}

bool JournalRecorder::IsLinkOpen() { return Answered(AnswerKind::LinkOpen, real_.link.IsLinkOpen()); }

bool JournalRecorder::CanPlayMusic() { return Answered(AnswerKind::CanPlayMusic, real_.music.CanPlayMusic()); }

bool JournalRecorder::OpenMusic(std::string_view midi) {
  return Answered(AnswerKind::OpenMusic, real_.music.OpenMusic(midi));
}

MusicState JournalRecorder::MusicStatus() {
  const MusicState state = real_.music.MusicStatus();
  // The enum is journalled as its underlying number.
  journal_.Answer(AnswerKind::MusicStatus, static_cast<uint32_t>(state));
  return state;
}

std::string_view JournalRecorder::MidiResource(int16_t id) {
  const std::string_view track = real_.tracks.MidiResource(id);
  // Only whether a track was found is journalled, not the track's bytes.
  journal_.Answer(AnswerKind::TrackCarried, !track.empty());
  return track;
}

OnlineState JournalRecorder::OnlineStatus() {
  const OnlineState state = real_.online.OnlineStatus();
  journal_.Answer(AnswerKind::OnlineStatus, static_cast<uint32_t>(state));
  return state;
}

}  // namespace parvek
