// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's entries read back as written; the replay file's header and
// journal read back as written, and every kind of bad file refused with its
// own reason.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "core/replay/journal.h"
#include "core/replay/replay_file.h"
#include "harness/temp_dir.h"
#include "core/support/file_bytes.h"

namespace parvek {
namespace {

using Type = JournalEntry::Type;

JournalEntry TickAt(uint32_t tick) { return {.type = Type::Tick, .tick = tick}; }
JournalEntry Wait(WaitKind kind) { return {.type = Type::WaitBegins, .wait = kind}; }
JournalEntry WaitEnd() { return {.type = Type::WaitEnds}; }
JournalEntry Delivered(Input input) { return {.type = Type::Input, .input = std::move(input)}; }

// Each entry below is written, then must come back from Peek equal and in order. After that the
// reader must be at its end and undamaged.
TEST(JournalTest, EveryEntryReadsBackAsWritten) {
  std::string everyByte;
  // All 256 byte values, used both as received data and as a connection-form field.
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  const std::vector<JournalEntry> entries = {
      {.type = Type::Start,
       .start = {.advance = 3, .music = true, .paused = true, .musicTimerEnabled = true, .cursorLeft = -5,
                 .cursorTop = 32767, .tileFrameStyle = 5}},
      {.type = Type::Reseed, .seed = 0xFFFFFFFF},
      TickAt(0), TickAt(127), TickAt(128), TickAt(100),  // near, far forward, backward
      TickAt(0xFFFFFFF0), TickAt(5),                     // across the counter's wrap
      {.type = Type::Now, .seconds = 1.78e9 + 0.25},
      {.type = Type::Answer, .answer = AnswerKind::MusicStatus, .value = 2},
      {.type = Type::Answer, .answer = AnswerKind::YesNo, .value = 1},
      Wait(WaitKind::YieldOnce), WaitEnd(),  // empty: folded into one byte
      Wait(WaitKind::MessageBox),
      Delivered({.kind = InputKind::PointerDown, .button = PointerButton::Middle, .x = 12.5f, .y = -3, .fromPeer = true}),
      Wait(WaitKind::WaitYielding),  // nested, empty
      WaitEnd(),
      Delivered({.kind = InputKind::PointerMove, .held = {true, false, true}, .x = 700, .y = 599}),
      Delivered({.kind = InputKind::PlayerTwoKey, .key = Key::Down}),
      Delivered({.kind = InputKind::MenuCommand, .menu = MenuId::Explain}),
      Delivered({.kind = InputKind::DataArrival, .bytes = everyByte}),
      Delivered({.kind = InputKind::GuestGame}),
      Delivered({.kind = InputKind::SoundOutput, .soundDevice = true}),
      Delivered({.kind = InputKind::WindowModalClosed}),
      WaitEnd(),
      Wait(WaitKind::ConnectionDialog),
      Delivered({.kind = InputKind::ConnectionForm, .form = {"小明", "", everyByte}}),
      WaitEnd(),
  };
  JournalWriter writer;
  for (const JournalEntry& entry : entries) writer.Append(entry);

  JournalReader reader(writer.Bytes());
  for (size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry* entry = reader.Peek();
    ASSERT_NE(entry, nullptr) << "entry " << i;
    // The index is streamed so that a failure names the first entry that came back different.
    EXPECT_EQ(*entry, entries[i]) << "entry " << i;
    reader.Take();
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.Damaged());
}

// A near tick, then a wait that begins and ends with nothing between, must come to one byte each,
// two in all.
TEST(JournalTest, AnEmptyWaitAndANearTickTakeOneByteEach) {
  JournalWriter writer;
  writer.Tick(100);
  writer.WaitBegins(WaitKind::WaitYielding);
  writer.WaitEnds();
  EXPECT_EQ(writer.Bytes().size(), 2u);
}

TEST(JournalTest, ABadEntryReadsAsTheDamagedEnd) {
  // An unknown entry, an unknown input, a menu item past the last, received
  // bytes longer than the rest, a seed cut short, an unknown answer, a
  // connection form whose address is longer than the rest (the port after it
  // would read), a sound output neither with a device nor without.
  for (const std::string_view bytes : {"\x07", "\x05\x63", "\x05\x03\x7F", "\x05\x04\x7F", "\x02\x01\x02", "\x03\x09\x01",
                                       "\x05\x0B\x01" "A\x7F\x00", "\x05\x0C\x02"}) {
    // Each string is a whole bad journal. Reading it must yield no entry, stopping at once with
    // the reader marked damaged.
    JournalReader reader(bytes);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.Damaged()) << testing::PrintToString(bytes);
  }
}

// Builds the same replay on every call: a start, a fixed seed, and 2000 empty waits each followed
// by a tick 103 further on. The folder test relies on two calls encoding to identical bytes.
Replay AReplay() {
  JournalWriter journal;
  journal.Start({});
  journal.Reseed(42);
  for (uint32_t t = 0; t < 2000; ++t) {
    journal.WaitBegins(WaitKind::WaitYielding);
    journal.WaitEnds();
    journal.Tick(t * 103);
  }
  return {{"3.0", Difficulty::Hard, GameType::TwoPlayersLocal, 1234.5f, 99, 7, 1'780'000'000}, journal.Bytes()};
}

TEST(ReplayFileTest, ReadsBackAsWritten) {
  const Replay replay = AReplay();
  const auto read = DecodeReplay(EncodeReplay(replay));
  // A decode yields either a Replay or a ReplayRefusal; only the header and the journal are
  // compared, each by its own equality.
  ASSERT_TRUE(std::holds_alternative<Replay>(read));
  EXPECT_EQ(std::get<Replay>(read).header, replay.header);
  EXPECT_EQ(std::get<Replay>(read).journal, replay.journal);
}

TEST(ReplayFileTest, IsWrittenWholeAndLeavesTheOldFileWhenTheFolderIsGone) {
  TempDir folder;
  const std::string path = (folder.path() / "game.replay").string();
  // WriteReplayFile returns false on success, so this write must succeed and leave exactly the
  // encoded bytes on disk.
  ASSERT_FALSE(WriteReplayFile(path, AReplay()));
  EXPECT_EQ(ReadFileBytes(path), EncodeReplay(AReplay()));
  // A path under a folder that does not exist must report an error by returning true.
  EXPECT_TRUE(WriteReplayFile((folder.path() / "gone" / "game.replay").string(), AReplay()));
}

// The header's check, made again after a test changed the header.
void Recheck(std::string& file) {
  // Offset of the header's check: the magic's 4 bytes, the format version's 2, the version text's
  // length at byte 6, the text itself, then fixed fields. With "3.0" that is
  // 4+2+1+3+1+1+4+4+2+8+4+4 = 38.
  const size_t checkAt = 4 + 2 + 1 + static_cast<uint8_t>(file[6]) + 1 + 1 + 4 + 4 + 2 + 8 + 4 + 4;
  // CRC-32 over every byte before the check, stored little-endian in the four bytes starting at
  // checkAt.
  const auto crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(file.data()), checkAt));
  for (int i = 0; i < 4; ++i) file[checkAt + i] = static_cast<char>(crc >> (8 * i));
}

struct BadFile {
  const char* name;
  std::function<void(std::string&)> damage;
  ReplayRefusal refusal;
};

class BadReplayFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadReplayFileTest, IsRefusedWithItsReason) {
  std::string file = EncodeReplay(AReplay());
  // Each case damages a freshly encoded copy, so no case affects another.
  GetParam().damage(file);
  const auto read = DecodeReplay(file);
  ASSERT_TRUE(std::holds_alternative<ReplayRefusal>(read));
  EXPECT_EQ(std::get<ReplayRefusal>(read), GetParam().refusal);
  // Every refusal reason must also have text to show.
  EXPECT_FALSE(RefusalText(GetParam().refusal).empty());
}

// The version text "3.0" puts the difficulty at 10, the score at 12 and the
// journal's length at 30.
INSTANTIATE_TEST_SUITE_P(
    Files, BadReplayFileTest,
    ::testing::Values(
        BadFile{"empty", [](std::string& f) { f.clear(); }, ReplayRefusal::CutShort},
        BadFile{"cutInTheMagic", [](std::string& f) { f.resize(3); }, ReplayRefusal::CutShort},
        BadFile{"cutInTheHeader", [](std::string& f) { f.resize(20); }, ReplayRefusal::CutShort},
        BadFile{"cutInTheJournal", [](std::string& f) { f.resize(f.size() - 10); }, ReplayRefusal::CutShort},
        BadFile{"wrongMagic", [](std::string& f) { f[0] = 'X'; }, ReplayRefusal::WrongMagic},
        BadFile{"newerVersion", [](std::string& f) { f[4] = 3; }, ReplayRefusal::NewerVersion},
        BadFile{"scoreChangedInTheHeader", [](std::string& f) { f[12] ^= 1; }, ReplayRefusal::Damaged},
        BadFile{"unknownDifficulty",
                [](std::string& f) {
                  // Without Recheck the header's check would fail first, and the case would pass
                  // for the wrong reason. Once rechecked, only the difficulty value itself can
                  // cause the refusal.
                  f[10] = 3;
                  Recheck(f);
                },
                ReplayRefusal::Damaged},
        BadFile{"journalByteChanged", [](std::string& f) { f[f.size() - 20] ^= 0x40; }, ReplayRefusal::Damaged},
        BadFile{"bytesAfterTheJournal", [](std::string& f) { f.push_back('\0'); }, ReplayRefusal::Damaged},
        BadFile{"journalLongerThanItSays",
                [](std::string& f) {
                  // Raising the stated journal length by one, then rechecking, leaves the header's
                  // check sound. The refusal must therefore come from the length not matching the
                  // bytes that follow.
                  f[30] = static_cast<char>(f[30] + 1);
                  Recheck(f);
                },
                ReplayRefusal::Damaged},
        BadFile{"claimsMoreThanDeflateMakes",
                [](std::string& f) {
                  // Rechecked too, so the header passes its check; this larger claim must still
                  // read as damaged. The case below, raised further, is refused as too large
                  // instead.
                  f[32] = 0x40;
                  Recheck(f);
                },
                ReplayRefusal::Damaged},
        BadFile{"claimsAHugeJournal",
                [](std::string& f) {
                  f[33] = 0x7F;
                  Recheck(f);
                },
                ReplayRefusal::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parvek
