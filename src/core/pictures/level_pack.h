// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level picture pack ("main0.q7n" and its siblings): a 6-byte header
// (16-bit entry count, 32-bit file length), then 27-byte directory entries
// (32-bit size, 32-bit position counted from 1, a 19-byte name padded with
// spaces or NULs), then the entries' picture files. Little-endian throughout.
// Parsing works on bytes only: a stored name is never used as a path.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parvek {

enum class PackFault {
  kNone,
  kShortHeader,       // fewer than 6 bytes
  kLengthMismatch,    // the header's length is not the file's length
  kNegativeCount,     // a negative entry count
  kDirectoryPastEnd,  // the directory runs past the end of the file
  kNoSuchEntry,       // an index outside the directory
  kEntryOutsideFile,  // an entry's data does not lie wholly inside the file
};

// A short English description, for diagnostics.
std::string_view PackFaultText(PackFault fault);

struct LevelPackEntry {
  int32_t size = 0;
  int32_t position = 0;  // of the first data byte, counted from 1
  std::string name;      // UTF-8, without its padding
};

// An entry's picture file, or the reason there is none.
struct PackEntryData {
  PackFault fault = PackFault::kNone;
  std::string_view bytes;
};

class LevelPicturePack {
 public:
  // Checks the header and the directory; entries whose data lies outside the
  // file are listed but give kEntryOutsideFile when read.
  explicit LevelPicturePack(std::string bytes);

  PackFault fault() const { return fault_; }
  const std::vector<LevelPackEntry>& entries() const { return entries_; }
  PackEntryData EntryBytes(int index) const;
  // Level 0 is entry 2; entries 0 and 1 are never shown.
  PackEntryData LevelPicture(int level) const { return EntryBytes(level + 2); }

 private:
  std::string bytes_;
  PackFault fault_ = PackFault::kNone;
  std::vector<LevelPackEntry> entries_;
};

struct LevelPackItem {
  std::string name;  // UTF-8; stored in CP950, cut to 19 bytes
  std::string bytes;
};

// A whole pack holding `items` in order, their data after the directory.
std::string FormatLevelPack(const std::vector<LevelPackItem>& items);

// "main" + the difficulty index + ".q7n".
std::string LevelPackFileName(int difficultyIndex);

}  // namespace parvek
