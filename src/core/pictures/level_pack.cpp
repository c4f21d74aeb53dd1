// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures/level_pack.h"

#include <limits>
#include <stdexcept>

#include "core/app/settings_file.h"
#include "core/support/cp950.h"

namespace parvek {
namespace {

// Header: 2-byte count plus 4-byte length. Entry: 4-byte size, 4-byte position and the 19-byte
// name, 27 bytes in all.
constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 27;
constexpr std::size_t kNameSize = 19;

// Reads from the highest byte down, shifting left each time, so the byte at `at` ends lowest: 0x34
// 0x12 with width 2 gives 0x1234. Callers keep `at + width` within `bytes`.
uint32_t ReadLe(std::string_view bytes, std::size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Appends the lowest byte first. Bits above `width` bytes are dropped.
void WriteLe(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The name before its padding of NULs and spaces. CP950 trail bytes are never
// 0x00 or 0x20, so trimming cannot split a character.
std::string StoredName(std::string_view field) {
  // Everything after the first NUL is dropped, even if it is not a space. A field of only spaces
  // finds npos and gives an empty name.
  field = field.substr(0, field.find('\0'));
  const std::size_t end = field.find_last_not_of(' ');
  return Cp950ToUtf8(field.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

// The return after the switch covers a value outside the enumerators.
std::string_view PackFaultText(PackFault fault) {
  switch (fault) {
    case PackFault::kNone: return "no fault";
    case PackFault::kShortHeader: return "the file is shorter than the pack header";
    case PackFault::kLengthMismatch: return "the header's length differs from the file's length";
    case PackFault::kNegativeCount: return "the header gives a negative entry count";
    case PackFault::kDirectoryPastEnd: return "the directory runs past the end of the file";
    case PackFault::kNoSuchEntry: return "no directory entry has that number";
    case PackFault::kEntryOutsideFile: return "the entry's data lies outside the file";
  }
  return "unknown fault";
}

// The checks run in order, and the first failure stops the constructor with `entries_` empty, so
// EntryBytes then reports that fault for every index.
LevelPicturePack::LevelPicturePack(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() < kHeaderSize) {
    fault_ = PackFault::kShortHeader;
    return;
  }
  // The count is read as signed 16 bits, so a stored 0x8000 or above is negative. The length is
  // signed 32 bits.
  const auto count = static_cast<int16_t>(ReadLe(bytes_, 0, 2));
  const auto fileLength = static_cast<int32_t>(ReadLe(bytes_, 2, 4));
  // The length must equal the file size exactly, so trailing bytes are a mismatch too.
  if (fileLength < 0 || static_cast<uint64_t>(fileLength) != bytes_.size()) {
    fault_ = PackFault::kLengthMismatch;
    return;
  }
  if (count < 0) {
    fault_ = PackFault::kNegativeCount;
    return;
  }
  // The count is at most 32767 here, so the product cannot overflow.
  if (kHeaderSize + kEntrySize * static_cast<std::size_t>(count) > bytes_.size()) {
    fault_ = PackFault::kDirectoryPastEnd;
    return;
  }
  entries_.reserve(static_cast<std::size_t>(count));
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    const std::size_t at = kHeaderSize + kEntrySize * k;
    entries_.push_back({static_cast<int32_t>(ReadLe(bytes_, at, 4)), static_cast<int32_t>(ReadLe(bytes_, at + 4, 4)),
                        StoredName(std::string_view(bytes_).substr(at + 8, kNameSize))});
  }
}

PackEntryData LevelPicturePack::EntryBytes(int index) const {
  if (fault_ != PackFault::kNone) return {fault_, {}};
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return {PackFault::kNoSuchEntry, {}};
  const LevelPackEntry& entry = entries_[static_cast<std::size_t>(index)];
  // Positions count from 1: position 1 is byte 0, and position 0 gives -1 and is rejected. Doing
  // the sum in 64 bits keeps `first + size` from overflowing. The view points into `bytes_` and
  // lives only as long as the pack.
  const int64_t first = static_cast<int64_t>(entry.position) - 1;
  if (entry.size < 0 || first < 0 || first + entry.size > static_cast<int64_t>(bytes_.size())) {
    return {PackFault::kEntryOutsideFile, {}};
  }
  return {PackFault::kNone,
          std::string_view(bytes_).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(entry.size))};
}

std::string FormatLevelPack(const std::vector<LevelPackItem>& items) {
  // The count must fit a non-negative int16 and the total an int32, or a reader would see a
  // negative count or a length mismatch.
  if (items.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
    throw std::length_error("too many entries for a level pack");
  }
  std::size_t total = kHeaderSize + kEntrySize * items.size();
  for (const LevelPackItem& item : items) total += item.bytes.size();
  if (total > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("a level pack must stay below 2 GiB");
  }

  std::string out;
  out.reserve(total);
  WriteLe(out, static_cast<uint32_t>(items.size()), 2);
  WriteLe(out, static_cast<uint32_t>(total), 4);
  // The first data byte follows the header and the directory, plus 1 because positions count from
  // 1. With two items that is 6 + 54 + 1 = 61; the second item starts at 61 plus the first item's
  // size.
  std::size_t position = kHeaderSize + kEntrySize * items.size() + 1;
  for (const LevelPackItem& item : items) {
    WriteLe(out, static_cast<uint32_t>(item.bytes.size()), 4);
    WriteLe(out, static_cast<uint32_t>(position), 4);
    std::string name = CutValue(Utf8ToCp950(item.name), kNameSize);
    // The resize both pads and truncates, so every entry stays exactly 27 bytes whatever CutValue
    // returns.
    name.resize(kNameSize, ' ');
    out += name;
    position += item.bytes.size();
  }
  // Data follows in item order, matching the positions written above.
  for (const LevelPackItem& item : items) out += item.bytes;
  return out;
}

std::string LevelPackFileName(int difficultyIndex) { return "main" + std::to_string(difficultyIndex) + ".q7n"; }

}  // namespace parvek
