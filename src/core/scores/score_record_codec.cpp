#include "scores/score_record_codec.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "support/cp950.h"

namespace parvek {
namespace {

constexpr std::size_t kMaxTextBytes = std::numeric_limits<uint16_t>::max();

void PutU16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void PutFloat(std::string& out, float f) {
  uint32_t v;
  std::memcpy(&v, &f, sizeof v);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutText(std::string& out, const std::string& utf8) {
  const std::string cp950 = Utf8ToCp950(utf8);
  const std::string_view text = Cp950Prefix(cp950, kMaxTextBytes);
  PutU16(out, static_cast<uint16_t>(text.size()));
  out += text;
}

// Reads fields from the front of the bytes. After the first field that does
// not fit, every further read gives nothing.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  bool intact() const { return intact_; }

  void Text(std::string& out) {
    uint16_t count;
    if (!U16(count)) return;
    if (!Take(count)) return;
    out = Cp950ToUtf8(taken_);
    // No CP950 character decodes to U+FFFD, so one in the text marks bytes
    // that are not CP950.
    if (out.find("\xEF\xBF\xBD") != std::string::npos) intact_ = false;
  }

  void Float(float& out) {
    if (!Take(4)) return;
    uint32_t v = 0;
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
    out = static_cast<uint16_t>(static_cast<unsigned char>(taken_[0]) | static_cast<unsigned char>(taken_[1]) << 8);
    return true;
  }

  bool Take(std::size_t n) {
    if (n > rest_.size()) {
      rest_ = {};
      intact_ = false;
      return false;
    }
    taken_ = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
  }

  std::string_view rest_;
  std::string_view taken_;
  bool intact_ = true;
};

}  // namespace

std::string EncodeScoreRecord(const ScoreRecord& r) {
  std::string out;
  PutText(out, r.name);
  PutFloat(out, r.score);
  PutText(out, r.gender);
  PutText(out, r.ageCode);
  PutText(out, r.email);
  PutText(out, r.memo);
  PutFloat(out, r.elapsedMs);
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
  bool finiteScores = true;
  for (ScoreTable& table : d.tables) {
    for (ScoreRecord& r : table) {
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
      if (!std::isfinite(r.score)) {
        r.score = 0;
        finiteScores = false;
      }
    }
  }
  d.intact = in.intact() && finiteScores;
  return d;
}

}  // namespace parvek
