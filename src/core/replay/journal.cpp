// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/journal.h"

#include <bit>

#include "core/replay/little_endian.h"

namespace parvek {
namespace {

// The first byte of each entry. A clock reading up to 127 ms after the last
// one is the byte 0x80 + the difference.
constexpr uint8_t kTickFar = 0x00;
constexpr uint8_t kNow = 0x01;
constexpr uint8_t kReseed = 0x02;
constexpr uint8_t kAnswer = 0x03;
constexpr uint8_t kWaitEnds = 0x04;
constexpr uint8_t kInput = 0x05;
constexpr uint8_t kStart = 0x06;
// With six wait kinds, the opening bytes run 0x10 to 0x15 and the empty-wait bytes run 0x20 to
// 0x25. Neither range meets the fixed codes 0x00 to 0x06 or the near ticks from 0x80, so Decode
// can tell every lead byte apart by its range.
constexpr uint8_t kWaitBegins = 0x10;  // + the wait's kind
constexpr uint8_t kEmptyWait = 0x20;   // + the wait's kind: opened and closed with nothing inside
constexpr uint8_t kTickNear = 0x80;

// These are the bounds Decode checks read values against: buttons 0 to 3, keys 0 to 5, frame
// styles 0 to 5, and an advance of at most 3. A value past any of them marks the stream damaged.
constexpr uint8_t kButtonCount = 4;
constexpr uint8_t kKeyCount = 6;
constexpr int16_t kFrameStyles = 6;
constexpr int16_t kMaxAdvance = 3;

}  // namespace

// Writes seven bits at a time, lowest first, with the high bit set on every byte but the last. For
// example, 300 (0x12C) is written as 0xAC then 0x02. A 64-bit value takes at most ten bytes.
void JournalWriter::Varint(uint64_t value) {
  while (value >= 0x80) {
    Byte(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  Byte(static_cast<uint8_t>(value));
}

void JournalWriter::Fixed(uint64_t value, int size) { AppendLittleEndian(bytes_, value, size); }

// An empty text is the single length byte 0.
void JournalWriter::Text(std::string_view text) {
  Varint(text.size());
  bytes_.append(text);
}

// The size is checked after the entry is written, so the entry that passes the cap is the one that
// drops the whole stream; every later call returns at once. Swapping with an empty string releases
// the memory, which clear() would keep. emptyWaitAt_ is reset because it points into the bytes
// just freed.
template <class Write>
void JournalWriter::Entry(Write write) {
  if (dropped_) return;
  write();
  if (bytes_.size() <= cap_) return;
  dropped_ = true;
  std::string().swap(bytes_);
  emptyWaitAt_.reset();
}

void JournalWriter::Clear() {
  // A dropped journal had its memory freed, so its room is reserved again. lastTick_ restarts at
  // 0, as a new reader's does, so the first tick of the next game is a step from 0.
  if (dropped_) bytes_.reserve(reserve_);
  bytes_.clear();
  lastTick_ = 0;
  emptyWaitAt_.reset();
  dropped_ = false;
}

void JournalWriter::Start(const StartingState& start) {
  Entry([&] {
    // Any entry written after a wait's opening means that wait is not empty, so its opening byte
    // must stay as written; each writer except WaitBegins and WaitEnds forgets the position for
    // this reason.
    emptyWaitAt_.reset();
    Byte(kStart);
    // Seven flags are packed into bits 0 to 6, and bit 7 stays clear, which Decode requires. The
    // signed cursor coordinates are stored as their 16-bit two's-complement patterns.
    Byte(static_cast<uint8_t>(start.music | start.sound << 1 | start.testMode << 2 | start.paused << 3 |
                              start.soundDevice << 4 | start.musicAvailable << 5 | start.musicTimerEnabled << 6));
    Byte(static_cast<uint8_t>(start.advance));
    Fixed(static_cast<uint16_t>(start.cursorLeft), 2);
    Fixed(static_cast<uint16_t>(start.cursorTop), 2);
    Byte(static_cast<uint8_t>(start.tileFrameStyle));
  });
}

void JournalWriter::Tick(uint32_t tick) {
  Entry([&] {
    emptyWaitAt_.reset();
    // The counter wraps at 2^32: the step is taken modulo 2^32, as a signed one.
    const auto step = static_cast<int32_t>(tick - lastTick_);
    lastTick_ = tick;
    // A step of 0 to 127 fits one byte: readings of 1000 then 1050 give 0x80 + 50 = 0xB2. Any
    // other step, including a backward one, takes kTickFar and a zigzag varint. A step of -1 folds
    // to 1 and a step of +200 folds to 400 (two bytes), so small steps in either direction stay
    // short.
    if (step >= 0 && step < 0x80) {
      Byte(static_cast<uint8_t>(kTickNear + step));
      return;
    }
    Byte(kTickFar);
    Varint((static_cast<uint32_t>(step) << 1) ^ static_cast<uint32_t>(step >> 31));
  });
}

void JournalWriter::Now(double seconds) {
  Entry([&] {
    emptyWaitAt_.reset();
    Byte(kNow);
    // The double's bit pattern is stored as eight little-endian bytes, so the reader gets back
    // exactly the same value, signs and NaNs included.
    Fixed(std::bit_cast<uint64_t>(seconds), 8);
  });
}

void JournalWriter::Reseed(uint32_t seed) {
  Entry([&] {
    emptyWaitAt_.reset();
    Byte(kReseed);
    Fixed(seed, 4);
  });
}

void JournalWriter::Answer(AnswerKind kind, uint32_t value) {
  Entry([&] {
    emptyWaitAt_.reset();
    Byte(kAnswer);
    Byte(static_cast<uint8_t>(kind));
    // The kind byte comes before the value, so a yes or no answer costs three bytes in all.
    Varint(value);
  });
}

void JournalWriter::WaitBegins(WaitKind kind) {
  Entry([&] {
    // Remembers where the opening byte lands, so that WaitEnds can rewrite it if nothing is
    // written in between. Opening a nested wait moves this position to the inner wait, so only the
    // innermost wait can fold; the outer wait's close is written in full.
    emptyWaitAt_ = bytes_.size();
    Byte(static_cast<uint8_t>(kWaitBegins + static_cast<uint8_t>(kind)));
  });
}

void JournalWriter::WaitEnds() {
  Entry([&] {
    if (emptyWaitAt_) {
      // Nothing was written since the opening, so the opening byte 0x10 + kind becomes 0x20 + kind
      // in place, and no close byte is written. An empty YieldOnce wait (kind 0) is the single
      // byte 0x20; the reader gives the close back through pendingEnd_.
      bytes_[*emptyWaitAt_] = static_cast<char>(bytes_[*emptyWaitAt_] - kWaitBegins + kEmptyWait);
      emptyWaitAt_.reset();
      return;
    }
    Byte(kWaitEnds);
  });
}

void JournalWriter::Deliver(const Input& input) {
  // Only the fields that the kind uses follow the kind byte. A read-back Input keeps defaults in
  // every other field, and a kind with no payload is two bytes.
  Entry([&] {
    emptyWaitAt_.reset();
    Byte(kInput);
    Byte(static_cast<uint8_t>(input.kind));
    switch (input.kind) {
      case InputKind::PointerDown:
      case InputKind::PointerMove:
        // A press stores which button was pressed; a move stores the three held buttons as bits 0
        // to 2. Either way the value fits one byte, and Decode checks it against that kind's own
        // bound.
        Byte(static_cast<uint8_t>(input.kind == InputKind::PointerDown
                                      ? static_cast<uint8_t>(input.button)
                                      : (input.held.primary | input.held.secondary << 1 | input.held.middle << 2)));
        Byte(input.fromPeer);
        Fixed(std::bit_cast<uint32_t>(input.x), 4);
        Fixed(std::bit_cast<uint32_t>(input.y), 4);
        break;
      case InputKind::PlayerTwoKey: Byte(static_cast<uint8_t>(input.key)); break;
      case InputKind::MenuCommand: Varint(static_cast<uint64_t>(input.menu)); break;
      case InputKind::DataArrival: Text(input.bytes); break;
      case InputKind::ConnectionForm:
        Text(input.form.playerName);
        Text(input.form.address);
        Text(input.form.port);
        break;
      case InputKind::SoundOutput: Byte(input.soundDevice); break;
      case InputKind::MusicTimer:
      case InputKind::LinkLost:
      case InputKind::HostAccepted:
      case InputKind::GuestGame:
      case InputKind::WindowModalOpened:
      case InputKind::WindowModalClosed: break;
    }
  });
}

// Sends a read-back entry through the same writers. A tick is re-encoded as a step from this
// writer's own lastTick_. A wait that was journalled empty folds again, because its opening and
// the reader's queued close arrive here back to back.
void JournalWriter::Append(const JournalEntry& entry) {
  using Type = JournalEntry::Type;
  switch (entry.type) {
    case Type::Start: Start(entry.start); break;
    case Type::Tick: Tick(entry.tick); break;
    case Type::Now: Now(entry.seconds); break;
    case Type::Reseed: Reseed(entry.seed); break;
    case Type::Answer: Answer(entry.answer, entry.value); break;
    case Type::WaitBegins: WaitBegins(entry.wait); break;
    case Type::WaitEnds: WaitEnds(); break;
    case Type::Input: Deliver(entry.input); break;
  }
}

std::optional<uint8_t> JournalReader::Byte() {
  if (at_ >= bytes_.size()) return std::nullopt;
  return static_cast<uint8_t>(bytes_[at_++]);
}

std::optional<uint64_t> JournalReader::Varint() {
  uint64_t value = 0;
  // Reads at most ten bytes (shifts 0 to 63). A longer run of continuation bytes, or running out
  // of bytes, answers nothing.
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = Byte();
    if (!byte) return std::nullopt;
    value |= static_cast<uint64_t>(*byte & 0x7F) << shift;
    if (!(*byte & 0x80)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> JournalReader::Text() {
  const auto size = Varint();
  // The length is compared with the bytes left, not added to at_, so a length near 2^64 cannot
  // wrap around the check. at_ never passes the end, so the subtraction stays in range.
  if (!size || *size > bytes_.size() - at_) return std::nullopt;
  std::string text(bytes_.substr(at_, *size));
  at_ += *size;
  return text;
}

std::optional<uint64_t> JournalReader::Fixed(int size) {
  if (bytes_.size() - at_ < static_cast<size_t>(size)) return std::nullopt;
  const uint64_t value = ReadLittleEndian(bytes_, at_, size);
  at_ += static_cast<size_t>(size);
  return value;
}

const JournalEntry* JournalReader::Peek() {
  // An entry is decoded once: a repeated Peek answers the cached entry until Take. Damage sticks,
  // so after one failed decode every Peek answers nothing. A queued close is handed out before any
  // more bytes are read, even at the end of the stream.
  if (peeked_) return &*peeked_;
  if (damaged_) return nullptr;
  JournalEntry entry;
  if (pendingEnd_) {
    pendingEnd_ = false;
    entry.type = JournalEntry::Type::WaitEnds;
  } else if (at_ >= bytes_.size()) {
    return nullptr;
  } else if (!Decode(entry)) {
    damaged_ = true;
    return nullptr;
  }
  peeked_ = std::move(entry);
  return &*peeked_;
}

JournalEntry JournalReader::Take() {
  // Needs a Peek that answered an entry first. taken_ counts entries toward JournalPlayback's step
  // budget.
  JournalEntry entry = std::move(*peeked_);
  peeked_.reset();
  ++taken_;
  return entry;
}

bool JournalReader::Decode(JournalEntry& entry) {
  using Type = JournalEntry::Type;
  // Decode is called only by Peek with at least one byte left, so this read always finds its byte.
  const uint8_t lead = *Byte();
  if (lead >= kTickNear) {
    entry.type = Type::Tick;
    // The reader keeps its own lastTick_ in step with the writer's: 0xB2 after a reading of 1000
    // gives 1050.
    lastTick_ += lead - kTickNear;
    entry.tick = lastTick_;
    return true;
  }
  if (lead >= kWaitBegins && lead < kWaitBegins + kWaitKindCount) {
    entry.type = Type::WaitBegins;
    entry.wait = static_cast<WaitKind>(lead - kWaitBegins);
    return true;
  }
  if (lead >= kEmptyWait && lead < kEmptyWait + kWaitKindCount) {
    entry.type = Type::WaitBegins;
    entry.wait = static_cast<WaitKind>(lead - kEmptyWait);
    // The folded wait is answered as its opening now, with its close queued for the next Peek.
    pendingEnd_ = true;
    return true;
  }
  switch (lead) {
    case kTickFar: {
      const auto zigzag = Varint();
      // A zigzag value wider than 32 bits is never written by JournalWriter, so it counts as
      // damage.
      if (!zigzag || *zigzag > UINT32_MAX) return false;
      const auto folded = static_cast<uint32_t>(*zigzag);
      // Undoes the zigzag fold: 1 gives 0xFFFFFFFF, which added modulo 2^32 is a step of -1, and
      // 400 gives 200.
      const auto step = static_cast<uint32_t>((folded >> 1) ^ (0u - (folded & 1)));
      entry.type = Type::Tick;
      lastTick_ += step;
      entry.tick = lastTick_;
      return true;
    }
    case kNow: {
      const auto bits = Fixed(8);
      if (!bits) return false;
      entry.type = Type::Now;
      entry.seconds = std::bit_cast<double>(*bits);
      return true;
    }
    case kReseed: {
      const auto seed = Fixed(4);
      if (!seed) return false;
      entry.type = Type::Reseed;
      entry.seed = static_cast<uint32_t>(*seed);
      return true;
    }
    case kAnswer: {
      const auto kind = Byte();
      const auto value = Varint();
      if (!kind || *kind >= kAnswerKindCount || !value || *value > UINT32_MAX) return false;
      entry.type = Type::Answer;
      entry.answer = static_cast<AnswerKind>(*kind);
      entry.value = static_cast<uint32_t>(*value);
      return true;
    }
    case kWaitEnds: entry.type = Type::WaitEnds; return true;
    case kStart: {
      const auto flags = Byte();
      const auto advance = Byte();
      const auto left = Fixed(2);
      const auto top = Fixed(2);
      const auto frameStyle = Byte();
      // A flags byte with bit 7 set, an advance above 3 or a frame style of 6 or more is refused.
      // The flag bits are unpacked in the order Start packed them.
      if (!frameStyle || *flags >= 0x80 || *advance > kMaxAdvance || *frameStyle >= kFrameStyles) return false;
      entry.type = Type::Start;
      StartingState& start = entry.start;
      start.music = *flags & 1;
      start.sound = *flags & 2;
      start.testMode = *flags & 4;
      start.paused = *flags & 8;
      start.soundDevice = *flags & 16;
      start.musicAvailable = *flags & 32;
      start.musicTimerEnabled = *flags & 64;
      start.advance = *advance;
      // Each 16-bit pattern goes back to a signed value, so 0xFFFF reads as -1.
      start.cursorLeft = static_cast<int16_t>(*left);
      start.cursorTop = static_cast<int16_t>(*top);
      start.tileFrameStyle = *frameStyle;
      return true;
    }
    case kInput: break;
    default: return false;
  }
  entry.type = Type::Input;
  Input& input = entry.input;
  const auto kind = Byte();
  // A kind past the 13 known kinds is damage. Each kind's payload is then read exactly as Deliver
  // wrote it.
  if (!kind || *kind >= kInputKindCount) return false;
  input.kind = static_cast<InputKind>(*kind);
  switch (input.kind) {
    case InputKind::PointerDown:
    case InputKind::PointerMove: {
      const auto buttons = Byte();
      const auto fromPeer = Byte();
      const auto x = Fixed(4);
      const auto y = Fixed(4);
      // Only y's presence is checked. The four reads run in order and a read past the end advances
      // nothing, so any missing earlier field leaves y missing too.
      if (!y || *fromPeer > 1) return false;
      if (input.kind == InputKind::PointerDown) {
        if (*buttons >= kButtonCount) return false;
        input.button = static_cast<PointerButton>(*buttons);
      } else {
        if (*buttons > 7) return false;
        input.held = {(*buttons & 1) != 0, (*buttons & 2) != 0, (*buttons & 4) != 0};
      }
      input.fromPeer = *fromPeer == 1;
      input.x = std::bit_cast<float>(static_cast<uint32_t>(*x));
      input.y = std::bit_cast<float>(static_cast<uint32_t>(*y));
      return true;
    }
    case InputKind::PlayerTwoKey: {
      const auto key = Byte();
      if (!key || *key >= kKeyCount) return false;
      input.key = static_cast<Key>(*key);
      return true;
    }
    case InputKind::MenuCommand: {
      const auto menu = Varint();
      if (!menu || *menu >= static_cast<uint64_t>(MenuId::Count)) return false;
      input.menu = static_cast<MenuId>(*menu);
      return true;
    }
    case InputKind::DataArrival: {
      auto bytes = Text();
      if (!bytes) return false;
      input.bytes = std::move(*bytes);
      return true;
    }
    case InputKind::ConnectionForm: {
      auto playerName = Text();
      auto address = Text();
      auto port = Text();
      if (!playerName || !address || !port) return false;
      input.form = {std::move(*playerName), std::move(*address), std::move(*port)};
      return true;
    }
    case InputKind::SoundOutput: {
      const auto device = Byte();
      if (!device || *device > 1) return false;
      input.soundDevice = *device == 1;
      return true;
    }
    case InputKind::MusicTimer:
    case InputKind::LinkLost:
    case InputKind::HostAccepted:
    case InputKind::GuestGame:
    case InputKind::WindowModalOpened:
    case InputKind::WindowModalClosed: return true;
  }
  return false;
}

}  // namespace parvek
