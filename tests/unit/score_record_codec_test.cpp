#include "scores/score_record_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace parvek {
namespace {

using namespace std::string_literals;

ScoreRecord ChineseEntry() {
  ScoreRecord r;
  r.name = "王小明";
  r.score = 12345;
  r.gender = "male";
  r.ageCode = "18";
  r.memo = "加油";
  r.elapsedMs = 1500.5f;
  r.tileFrameStyle = 3;
  r.level = -1;
  r.gameTypeText = "單人";
  return r;
}

ScoreTables SampleTables() {
  ScoreTables t;
  for (int d = 0; d < kScoreTableCount; ++d) {
    for (int p = 0; p < kTablePlaces; ++p) {
      ScoreRecord& r = t[d][p];
      r.name = "玩家" + std::to_string(d * 10 + p);
      r.score = 1000.25f * static_cast<float>(10 - p) + static_cast<float>(d);
      r.gender = p % 2 ? "female" : "noChoose";
      r.ageCode = std::to_string(10 + p);
      r.email = p == 4 ? "a@b.tw" : "";
      r.memo = p == 7 ? "許功蓋|\\" : "";
      r.elapsedMs = static_cast<float>(p) * 99.5f;
      r.tileFrameStyle = static_cast<int16_t>(p % 6);
      r.level = static_cast<int16_t>(p - 2);
      r.gameTypeText = d == 2 ? "雙人連線" : "雙人合作";
    }
  }
  return t;
}

void ExpectSameTables(const ScoreTables& a, const ScoreTables& b) {
  for (int d = 0; d < kScoreTableCount; ++d) {
    for (int p = 0; p < kTablePlaces; ++p) {
      const ScoreRecord& x = a[d][p];
      const ScoreRecord& y = b[d][p];
      SCOPED_TRACE(testing::Message() << "table " << d << " place " << p);
      EXPECT_EQ(x.name, y.name);
      EXPECT_EQ(x.score, y.score);
      EXPECT_EQ(x.gender, y.gender);
      EXPECT_EQ(x.ageCode, y.ageCode);
      EXPECT_EQ(x.email, y.email);
      EXPECT_EQ(x.memo, y.memo);
      EXPECT_EQ(x.elapsedMs, y.elapsedMs);
      EXPECT_EQ(x.tileFrameStyle, y.tileFrameStyle);
      EXPECT_EQ(x.level, y.level);
      EXPECT_EQ(x.gameTypeText, y.gameTypeText);
    }
  }
}

TEST(ScoreRecordCodec, WritesEachFieldLittleEndianWithCp950ByteCounts) {
  const std::string expected =
      "\x06\x00" "\xA4\xFD\xA4\x70\xA9\xFA"  // name: three characters, six bytes
      "\x00\xE4\x40\x46"                     // score 12345
      "\x04\x00" "male"
      "\x02\x00" "18"
      "\x00\x00"                             // email
      "\x04\x00" "\xA5\x5B\xAA\x6F"          // memo
      "\x00\x90\xBB\x44"                     // elapsedMs 1500.5
      "\x03\x00"                             // tileFrameStyle
      "\xFF\xFF"                             // level -1
      "\x04\x00" "\xB3\xE6\xA4\x48"s;        // gameTypeText
  EXPECT_EQ(EncodeScoreRecord(ChineseEntry()), expected);
}

TEST(ScoreRecordCodec, AnEmptyPlaceTakes32Bytes) {
  ScoreRecord empty;
  empty.gender = "noChoose";
  const std::string expected = "\0\0" "\0\0\0\0" "\x08\0noChoose" "\0\0" "\0\0" "\0\0" "\0\0\0\0" "\0\0" "\0\0" "\0\0"s;
  EXPECT_EQ(EncodeScoreRecord(empty), expected);
  ScoreTables tables;
  for (auto& t : tables) t.fill(empty);
  EXPECT_EQ(EncodeScoreTables(tables).size(), 960u);
}

TEST(ScoreRecordCodec, TablesReadBackAsWritten) {
  const ScoreTables tables = SampleTables();
  const std::string bytes = EncodeScoreTables(tables);
  const DecodedScoreTables decoded = DecodeScoreTables(bytes);
  EXPECT_TRUE(decoded.intact);
  ExpectSameTables(decoded.tables, tables);
}

TEST(ScoreRecordCodec, BytesAfterTheThirtiethRecordAreIgnored) {
  const ScoreTables tables = SampleTables();
  const DecodedScoreTables decoded = DecodeScoreTables(EncodeScoreTables(tables) + "\x05\x00old bytes of a longer file");
  EXPECT_TRUE(decoded.intact);
  ExpectSameTables(decoded.tables, tables);
}

TEST(ScoreRecordCodec, ATextTooLongForItsCountKeepsTheWholeCharactersThatFit) {
  ScoreRecord r;
  r.name = std::string();
  for (int i = 0; i < 40000; ++i) r.name += "許";
  const std::string bytes = EncodeScoreRecord(r);
  EXPECT_EQ(bytes.substr(0, 2), "\xFE\xFF");  // 65534 bytes: 32767 characters
  ScoreTables tables;
  tables[0][0] = r;
  const DecodedScoreTables decoded = DecodeScoreTables(EncodeScoreTables(tables));
  EXPECT_TRUE(decoded.intact);
  EXPECT_EQ(decoded.tables[0][0].name.size(), 32767u * 3);
}

TEST(ScoreRecordCodec, EveryShortenedFileReadsWhatItHoldsAndSaysSo) {
  const std::string bytes = EncodeScoreTables(SampleTables());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const DecodedScoreTables decoded = DecodeScoreTables(std::string_view(bytes).substr(0, n));
    ASSERT_FALSE(decoded.intact) << n << " bytes";
  }
  // Cut inside the third record's email count (after 7 bytes of name, 4 of
  // score, 10 of gender, 4 of age code): the first two records are whole, the
  // third keeps the fields before the cut, everything after is empty or 0.
  const ScoreTables sample = SampleTables();
  const std::size_t twoRecords = EncodeScoreRecord(sample[0][0]).size() + EncodeScoreRecord(sample[0][1]).size();
  const DecodedScoreTables decoded = DecodeScoreTables(bytes.substr(0, twoRecords + 26));
  EXPECT_EQ(decoded.tables[0][1].gameTypeText, sample[0][1].gameTypeText);
  const ScoreRecord& cut = decoded.tables[0][2];
  EXPECT_EQ(cut.name, sample[0][2].name);
  EXPECT_EQ(cut.score, sample[0][2].score);
  EXPECT_EQ(cut.gender, "noChoose");
  EXPECT_EQ(cut.ageCode, "12");
  EXPECT_EQ(cut.email, "");
  EXPECT_EQ(cut.elapsedMs, 0);
  EXPECT_EQ(cut.level, 0);
  EXPECT_EQ(decoded.tables[2][9].name, "");
  EXPECT_EQ(decoded.tables[2][9].score, 0);
}

struct BrokenCase {
  const char* what;
  std::string firstRecord;
  std::string name;
  float score;
};

TEST(ScoreRecordCodec, NonsenseReadsAsFarAsItGoesAndIsNotIntact) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto withScore = [](float f) {
    ScoreRecord r = ChineseEntry();
    r.score = f;
    return EncodeScoreRecord(r);
  };
  // The Chinese entry after its eight bytes of name.
  const std::string afterName = EncodeScoreRecord(ChineseEntry()).substr(8);
  const BrokenCase cases[] = {
      {"count past the end", "\xFF\xFF" "abc"s, "", 0},
      {"text that is not CP950", "\x03\x00" "a\xFF" "b"s + afterName, "a\xEF\xBF\xBD" "b", 12345},
      {"NaN score", withScore(nan), "王小明", 0},
      {"infinite score", withScore(-inf), "王小明", 0},
  };
  const std::string rest = EncodeScoreTables(SampleTables()).substr(EncodeScoreRecord(SampleTables()[0][0]).size());
  for (const auto& c : cases) {
    const DecodedScoreTables decoded = DecodeScoreTables(c.firstRecord + rest);
    EXPECT_FALSE(decoded.intact) << c.what;
    EXPECT_EQ(decoded.tables[0][0].name, c.name) << c.what;
    EXPECT_EQ(decoded.tables[0][0].score, c.score) << c.what;
  }
}

}  // namespace
}  // namespace parvek
