// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A replay file: a small header (what was played and how it ended) and the
// game's journal, compressed.
//
//   "PVRP"  magic
//   u16     format version
//   u8 n, n bytes   the program's version
//   u8      difficulty    u8  game type
//   f32     score         f32 player 2's score    i16 level reached
//   i64     date (seconds since 1970, UTC)
//   u32     journal length    u32 compressed length
//   u32     CRC-32 of everything above
//   the journal, zlib-compressed
// All numbers little-endian.
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "core/session/vocabulary.h"

namespace parvek {

// 2: journals may hold the connection dialog's form and a late sound output
// as inputs; a file of version 1 reads as before.
inline constexpr uint16_t kReplayFormatVersion = 2;
// No journal of a real game comes near this; a header that claims more is
// refused before anything is inflated.
inline constexpr uint32_t kMaxJournalBytes = 16u * 1024 * 1024;
// No replay file comes near this size: zlib adds only a few bytes to the
// largest journal.
inline constexpr uint32_t kMaxReplayFileBytes = kMaxJournalBytes + 64u * 1024;

struct ReplayHeader {
  std::string programVersion;
  Difficulty difficulty = Difficulty::Easy;
  GameType gameType = GameType::Single;
  float score = 0;
  float score2 = 0;
  int16_t level = 0;
  int64_t date = 0;

  bool operator==(const ReplayHeader&) const = default;
};

struct Replay {
  ReplayHeader header;
  std::string journal;
};

// Why a file is not a replay this program can play.
enum class ReplayRefusal {
  CutShort,       // the file ends inside the header or the journal
  WrongMagic,     // not a replay file
  NewerVersion,   // written by a newer format
  Damaged,        // the header's check or the compressed journal does not hold
  TooLarge,       // the journal claims more than any game needs
};

// The text the game shows for a refusal.
std::string RefusalText(ReplayRefusal refusal);

std::string EncodeReplay(const Replay& replay);
std::variant<Replay, ReplayRefusal> DecodeReplay(std::string_view bytes);

// Writes the replay to `path` whole or not at all.
std::error_code WriteReplayFile(const std::string& path, const Replay& replay);

}  // namespace parvek
