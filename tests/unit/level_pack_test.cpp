// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures/level_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace parvek {
namespace {

using namespace std::string_literals;

// Writes value into width bytes starting at at, lowest byte first, which is how the pack's counts,
// lengths, sizes and positions read back.
void Patch(std::string& bytes, std::size_t at, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Offsets of the fields of directory entry k.
std::size_t SizeField(int k) { return 6 + 27 * k; }
// After the 6-byte header, each directory entry takes 27 bytes: a 4-byte size, a 4-byte position,
// then a 19-byte name.
std::size_t PositionField(int k) { return 6 + 27 * k + 4; }
std::size_t NameField(int k) { return 6 + 27 * k + 8; }

// Three entries with 4, 2 and 6 data bytes, so 6 + 3 × 27 + 12 = 99 bytes in all.
std::string ThreeEntryPack() {
  return FormatLevelPack({{"cover.jpg", "AAAA"}, {"許功.gif", "BB"}, {"第01關.jpg", "CCCCCC"}});
}

TEST(LevelPackTest, ReadsBackWhatWasWritten) {
  const std::string bytes = ThreeEntryPack();
  ASSERT_EQ(bytes.size(), 6u + 3 * 27 + 12);
  // The header holds the entry count in two bytes, then the whole file's length, 99, in four.
  EXPECT_EQ(bytes.substr(0, 6), "\x03\x00\x63\x00\x00\x00"s);
  // The first data byte follows the directory; positions count from 1.
  EXPECT_EQ(bytes.substr(PositionField(0), 4), "\x58\x00\x00\x00"s);
  // 許 and 功 end in the byte 0x5C; the name is padded with spaces.
  EXPECT_EQ(bytes.substr(NameField(1), 19), "\xB3\x5C\xA5\x5C.gif           "s);

  // Names come back in the form they were given, though the pack stores them in its own two-byte
  // encoding.
  const LevelPicturePack pack(bytes);
  ASSERT_EQ(pack.fault(), PackFault::kNone);
  ASSERT_EQ(pack.entries().size(), 3u);
  EXPECT_EQ(pack.entries()[0].name, "cover.jpg");
  EXPECT_EQ(pack.entries()[1].name, "許功.gif");
  EXPECT_EQ(pack.entries()[2].name, "第01關.jpg");
  EXPECT_EQ(pack.entries()[2].size, 6);
  EXPECT_EQ(pack.EntryBytes(0).bytes, "AAAA");
  EXPECT_EQ(pack.EntryBytes(1).bytes, "BB");
  // In this pack LevelPicture(0) is the third entry, after cover.jpg and 許功.gif, and
  // LevelPicture(1) finds no entry.
  EXPECT_EQ(pack.LevelPicture(0).bytes, "CCCCCC");
  EXPECT_EQ(pack.LevelPicture(1).fault, PackFault::kNoSuchEntry);
}

// A name ends at its first NUL. The patch zeroes entry 0's first four name bytes, so that name
// reads empty, and "b\0c " reads "b". The ten-character name needs 20 bytes, so the 19-byte field
// keeps nine whole characters.
TEST(LevelPackTest, NamesLoseTheirPaddingAndLongNamesAreCutAtAWholeCharacter) {
  std::string bytes = FormatLevelPack({{"a", "x"}, {"b", "y"}, {"一二三四五六七八九十", "z"}});
  Patch(bytes, NameField(0), 0, 4);  // "a" followed by NULs
  bytes.replace(NameField(1), 4, "b\0c "s);
  const LevelPicturePack pack(bytes);
  ASSERT_EQ(pack.fault(), PackFault::kNone);
  EXPECT_EQ(pack.entries()[0].name, "");
  EXPECT_EQ(pack.entries()[1].name, "b");
  EXPECT_EQ(pack.entries()[2].name, "一二三四五六七八九");  // 18 of the 19 bytes
}

TEST(LevelPackTest, APackWithoutEntriesHasNoPictures) {
  // An empty pack is no fault; only the picture lookup misses.
  const LevelPicturePack pack(FormatLevelPack({}));
  EXPECT_EQ(pack.fault(), PackFault::kNone);
  EXPECT_TRUE(pack.entries().empty());
  EXPECT_EQ(pack.LevelPicture(0).fault, PackFault::kNoSuchEntry);
}

struct DamageCase {
  const char* what;
  void (*damage)(std::string&);
  PackFault fault;  // of the whole pack
};

// Each damage rejects the whole pack: the directory stays empty, and a picture request gets the
// pack's own fault. The length field must equal the file size exactly. A count of 0xFFFF reads as
// negative, and 5 entries need 6 + 5 × 27 = 141 bytes, more than the 99 there are.
TEST(LevelPackTest, ADamagedHeaderOrDirectoryRejectsThePack) {
  const DamageCase cases[] = {
      {"empty file", [](std::string& b) { b.clear(); }, PackFault::kShortHeader},
      {"five bytes", [](std::string& b) { b.resize(5); }, PackFault::kShortHeader},
      {"length one byte short", [](std::string& b) { Patch(b, 2, static_cast<uint32_t>(b.size() - 1), 4); },
       PackFault::kLengthMismatch},
      {"length one byte long", [](std::string& b) { Patch(b, 2, static_cast<uint32_t>(b.size() + 1), 4); },
       PackFault::kLengthMismatch},
      {"file grew", [](std::string& b) { b.push_back('!'); }, PackFault::kLengthMismatch},
      {"negative length", [](std::string& b) { Patch(b, 2, 0x80000000u, 4); }, PackFault::kLengthMismatch},
      {"negative count", [](std::string& b) { Patch(b, 0, 0xFFFF, 2); }, PackFault::kNegativeCount},
      {"count past the file", [](std::string& b) { Patch(b, 0, 5, 2); }, PackFault::kDirectoryPastEnd},
      {"largest count", [](std::string& b) { Patch(b, 0, 0x7FFF, 2); }, PackFault::kDirectoryPastEnd},
  };
  for (const auto& c : cases) {
    std::string bytes = ThreeEntryPack();
    c.damage(bytes);
    const LevelPicturePack pack(bytes);
    EXPECT_EQ(pack.fault(), c.fault) << c.what;
    EXPECT_TRUE(pack.entries().empty()) << c.what;
    EXPECT_EQ(pack.LevelPicture(0).fault, c.fault) << c.what;
  }
}

struct EntryCase {
  const char* what;
  int32_t size;
  int32_t position;
  PackFault fault;
};

// Only entry 1's size and position change. Positions count from 1, so size 4 at position 96 ends
// on byte 99, the last, while position 97 runs one byte past. Data may even cover the header, and
// a zero size is accepted.
TEST(LevelPackTest, AnEntryIsReadOnlyWhenItsDataLiesInsideTheFile) {
  const std::size_t length = ThreeEntryPack().size();  // 99
  const EntryCase cases[] = {
      {"ends at the last byte", 4, static_cast<int32_t>(length) - 3, PackFault::kNone},
      {"one byte past the end", 4, static_cast<int32_t>(length) - 2, PackFault::kEntryOutsideFile},
      {"starts past the end", 1, static_cast<int32_t>(length) + 1, PackFault::kEntryOutsideFile},
      {"position 0", 1, 0, PackFault::kEntryOutsideFile},
      {"negative position", 1, -5, PackFault::kEntryOutsideFile},
      {"negative size", -1, 10, PackFault::kEntryOutsideFile},
      {"largest size and position", INT32_MAX, INT32_MAX, PackFault::kEntryOutsideFile},
      {"empty data", 0, 1, PackFault::kNone},
      {"data over the header", 6, 1, PackFault::kNone},
  };
  for (const auto& c : cases) {
    std::string bytes = ThreeEntryPack();
    Patch(bytes, SizeField(1), static_cast<uint32_t>(c.size), 4);
    Patch(bytes, PositionField(1), static_cast<uint32_t>(c.position), 4);
    const LevelPicturePack pack(bytes);
    // A bad entry does not fault the pack; only reading that entry reports it.
    ASSERT_EQ(pack.fault(), PackFault::kNone) << c.what;
    const PackEntryData data = pack.EntryBytes(1);
    EXPECT_EQ(data.fault, c.fault) << c.what;
    if (c.fault == PackFault::kNone) {
      // The position is 1-based, hence the minus one.
      EXPECT_EQ(data.bytes, std::string_view(bytes).substr(c.position - 1, c.size)) << c.what;
    } else {
      EXPECT_TRUE(data.bytes.empty()) << c.what;
    }
    // A bad entry spoils no other.
    EXPECT_EQ(pack.EntryBytes(2).bytes, "CCCCCC") << c.what;
  }
}

// Negative indexes and those at or past the entry count are rejected alike.
TEST(LevelPackTest, IndexesOutsideTheDirectoryHaveNoEntry) {
  const LevelPicturePack pack(ThreeEntryPack());
  for (int index : {-1, 3, 1000}) EXPECT_EQ(pack.EntryBytes(index).fault, PackFault::kNoSuchEntry) << index;
}

}  // namespace
}  // namespace parvek
