// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score file's bytes, apart from any file: thirty records one after the
// other, the easy table's ten places first, then normal, then hard. A record
// is its fields in order, little-endian: each text as a 16-bit byte count and
// that many CP950 bytes, the scores and times as IEEE single floats, the frame
// style and level as signed 16-bit numbers.
#include <string>
#include <string_view>

#include "core/scores/score_tables.h"

namespace parvek {

inline constexpr int kScoreFileRecords = kScoreTableCount * kTablePlaces;

// A text too long for its 16-bit count keeps the whole characters that fit.
// A record loaded from bytes is written back as those bytes while it holds
// what they read as.
std::string EncodeScoreRecord(const ScoreRecord& record);
std::string EncodeScoreTables(const ScoreTables& tables);

struct DecodedScoreTables {
  ScoreTables tables;
  // False when a record could not be read and was emptied.
  bool intact = true;
};

// Takes the first thirty records and ignores any bytes after them. A record
// that the bytes end inside, every record after it, and a record whose score
// is not a finite number become the empty record; every other record is kept
// with the bytes it was read from. Text bytes that are not CP950 read as
// U+FFFD.
DecodedScoreTables DecodeScoreTables(std::string_view bytes);

}  // namespace parvek
