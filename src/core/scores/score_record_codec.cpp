// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/score_record_codec.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "core/support/cp950.h"

namespace parvek {
namespace {

// This is the largest byte count a 16-bit length prefix can hold, 65535.
constexpr std::size_t kMaxTextBytes = std::numeric_limits<uint16_t>::max();

// The low byte goes first, so 0x1234 is written as 0x34 then 0x12.
void PutU16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void PutFloat(std::string& out, float f) {
  uint32_t v;
  // memcpy copies the float's bit pattern into an integer without breaking aliasing rules; the
  // loop then writes it low byte first.
  std::memcpy(&v, &f, sizeof v);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutText(std::string& out, const std::string& utf8) {
  const std::string cp950 = Utf8ToCp950(utf8);
  // Cutting the text to at most 65535 bytes before the cast keeps the 16-bit count equal to the
  // number of bytes that follow.
  const std::string_view text = Cp950Prefix(cp950, kMaxTextBytes);
  PutU16(out, static_cast<uint16_t>(text.size()));
  out += text;
}

// Reads fields from the front of the bytes. After the first field that does
// not fit, every further read gives nothing.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  bool whole() const { return whole_; }
  const char* position() const { return rest_.data(); }

  // When the count or the bytes run short, `out` keeps the value it had before the call.
  void Text(std::string& out) {
    uint16_t count;
    if (U16(count) && Take(count)) out = Cp950ToUtf8(taken_);
  }

  void Float(float& out) {
    if (!Take(4)) return;
    uint32_t v = 0;
    // Reading from byte 3 down to byte 0 leaves byte 0 in the lowest bits, which mirrors PutFloat.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(taken_[i]);
    std::memcpy(&out, &v, sizeof out);
  }

  void Int16(int16_t& out) {
    uint16_t v;
    if (U16(v)) out = static_cast<int16_t>(v);
  }

 private:
  bool U16(uint16_t& out) {
    if (!Take(2)) return false;
    // Each byte is cast to unsigned char before the shift so that a byte of 0x80 or more does not
    // sign-extend into the high bits.
    out = static_cast<uint16_t>(static_cast<unsigned char>(taken_[0]) | static_cast<unsigned char>(taken_[1]) << 8);
    return true;
  }

  bool Take(std::size_t n) {
    if (n > rest_.size()) {
      // Emptying rest_ makes every later read that needs bytes fail, and whole_ stays false from
      // here on.
      rest_ = {};
      whole_ = false;
      return false;
    }
    taken_ = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
  }

  std::string_view rest_;
  std::string_view taken_;
  bool whole_ = true;
};

// The record at the front of the reader, with the bytes it was read from; none
// when the bytes end before its last field or its score is not a number a
// table can rank.
std::optional<ScoreRecord> ReadRecord(FieldReader& in) {
  // This start pointer and the position after the last field mark exactly the bytes kept in
  // fileBytes.
  const char* start = in.position();
  ScoreRecord r;
  in.Text(r.name);
  in.Float(r.score);
  in.Text(r.gender);
  in.Text(r.ageCode);
  in.Text(r.email);
  in.Text(r.memo);
  in.Float(r.elapsedMs);
  in.Int16(r.tileFrameStyle);
  in.Int16(r.level);
  in.Text(r.gameTypeText);
  // A NaN or infinite score could not be ordered against other scores when a new entry is
  // inserted.
  if (!in.whole() || !std::isfinite(r.score)) return std::nullopt;
  r.fileBytes.assign(start, in.position());
  return r;
}

}  // namespace

std::string EncodeScoreRecord(const ScoreRecord& r) {
  if (!r.fileBytes.empty()) {
    FieldReader in(r.fileBytes);
    // ReadRecord sets fileBytes to these same bytes, so the comparison succeeds only while every
    // other field still matches what the bytes decode to. If the name has been edited, for
    // example, the record is encoded afresh.
    if (ReadRecord(in) == r) return r.fileBytes;
  }
  std::string out;
  PutText(out, r.name);
  PutFloat(out, r.score);
  PutText(out, r.gender);
  PutText(out, r.ageCode);
  PutText(out, r.email);
  PutText(out, r.memo);
  PutFloat(out, r.elapsedMs);
  // The casts keep the two's-complement bits, so -1 is written as 0xFFFF and Int16 reads it back
  // as -1.
  PutU16(out, static_cast<uint16_t>(r.tileFrameStyle));
  PutU16(out, static_cast<uint16_t>(r.level));
  PutText(out, r.gameTypeText);
  return out;
}

std::string EncodeScoreTables(const ScoreTables& tables) {
  std::string out;
  for (const ScoreTable& table : tables) {
    for (const ScoreRecord& record : table) out += EncodeScoreRecord(record);
  }
  return out;
}

DecodedScoreTables DecodeScoreTables(std::string_view bytes) {
  DecodedScoreTables d;
  FieldReader in(bytes);
  for (ScoreTable& table : d.tables) {
    for (ScoreRecord& place : table) {
      std::optional<ScoreRecord> r = ReadRecord(in);
      // Once a record fails, the reader is exhausted, so every later record also fails and intact
      // stays false.
      d.intact = d.intact && r;
      place = r ? std::move(*r) : EmptyScoreRecord();
    }
  }
  return d;
}

}  // namespace parvek
