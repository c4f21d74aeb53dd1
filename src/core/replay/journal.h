// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of one game: the state it started from, then everything the
// core received from outside (clock readings, the seeds of its random
// numbers, the answers of the roles, the inputs), in the order it came, as a
// compact byte stream. The recorder appends entries as they happen; playback
// reads them back in the same order.
//
// Where an input came in is kept by the order alone: a yield or a modal
// window is journalled as its opening, the inputs served inside it, and its
// close, so playback serves each input inside the same wait. An empty wait is
// one byte, and a clock reading close to the last one is one byte too, so a
// whole game stays small before compression.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/replay/input.h"
#include "core/replay/replay_file.h"
#include "core/replay/starting_state.h"

namespace parvek {

// How a wait began: the core's two yields and its modal windows.
enum class WaitKind : uint8_t { YieldOnce, WaitYielding, MessageBox, Question, NameEntry, ConnectionDialog };
inline constexpr uint8_t kWaitKindCount = 6;

// Answers of the roles that steer the game (beside the clock and randomness).
enum class AnswerKind : uint8_t {
  YesNo,
  LinkOpen,
  SendOk,
  CanPlayMusic,
  OpenMusic,
  MusicStatus,
  TrackCarried,  // whether the program carries the music track asked for
  OnlineStatus,
};
inline constexpr uint8_t kAnswerKindCount = 8;

// One journal entry as read back.
struct JournalEntry {
  enum class Type : uint8_t { Start, Tick, Now, Reseed, Answer, WaitBegins, WaitEnds, Input };

  Type type = Type::Tick;
  StartingState start{};
  uint32_t tick = 0;
  double seconds = 0;
  uint32_t seed = 0;
  AnswerKind answer = AnswerKind::YesNo;
  uint32_t value = 0;
  WaitKind wait = WaitKind::YieldOnce;
  Input input{};

  bool operator==(const JournalEntry&) const = default;
};

// Room for a long game's journal.
inline constexpr size_t kJournalRoom = 256 * 1024;

class JournalWriter {
 public:
  // Reserves room for a long game up front: appending then never allocates
  // until the journal outgrows it. A journal that grows past `cap` (a game
  // left paused for days) could not be read back: it is dropped then, its
  // memory freed, and takes no entry until cleared.
  explicit JournalWriter(size_t reserve = kJournalRoom, size_t cap = kMaxJournalBytes) : reserve_(reserve), cap_(cap) {
    bytes_.reserve(reserve);
  }
  // Empties the journal for a new game, with its room.
  void Clear();
  // Whether the journal has passed its cap since it was cleared.
  bool Dropped() const { return dropped_; }
  void Start(const StartingState& start);
  void Tick(uint32_t tick);
  void Now(double seconds);
  // The seed the game's random numbers are drawn from, from here on.
  void Reseed(uint32_t seed);
  void Answer(AnswerKind kind, uint32_t value);
  void WaitBegins(WaitKind kind);
  void WaitEnds();
  void Deliver(const Input& input);
  // An entry as read back, written again (to copy or edit a journal).
  void Append(const JournalEntry& entry);

  const std::string& Bytes() const { return bytes_; }

 private:
  void Byte(uint8_t byte) { bytes_.push_back(static_cast<char>(byte)); }
  void Varint(uint64_t value);
  void Fixed(uint64_t value, int size);
  // A length, then the bytes.
  void Text(std::string_view text);
  // Writes one entry with `write`, unless the journal was dropped; drops it
  // once it has passed the cap.
  template <class Write>
  void Entry(Write write);
  std::string bytes_;
  size_t reserve_;
  size_t cap_;
  bool dropped_ = false;
  uint32_t lastTick_ = 0;
  // An opened wait with nothing in it yet: its close folds into one byte.
  std::optional<size_t> emptyWaitAt_;
};

// Reads the entries in order. A damaged stream reads as its end: `Peek`
// answers nothing and `Damaged` says so.
class JournalReader {
 public:
  explicit JournalReader(std::string_view bytes) : bytes_(bytes) {}
  // The next entry without taking it.
  const JournalEntry* Peek();
  // Takes the entry `Peek` answered and hands it over (the peeked one is
  // gone once taken).
  JournalEntry Take();
  bool AtEnd() { return Peek() == nullptr; }
  bool Damaged() const { return damaged_; }
  // Entries taken so far.
  uint64_t Taken() const { return taken_; }

 private:
  bool Decode(JournalEntry& entry);
  std::optional<uint64_t> Varint();
  std::optional<uint64_t> Fixed(int size);
  std::optional<std::string> Text();
  std::optional<uint8_t> Byte();
  std::string_view bytes_;
  size_t at_ = 0;
  uint32_t lastTick_ = 0;
  // The close of a wait that was journalled empty.
  bool pendingEnd_ = false;
  bool damaged_ = false;
  uint64_t taken_ = 0;
  std::optional<JournalEntry> peeked_;
};

}  // namespace parvek
