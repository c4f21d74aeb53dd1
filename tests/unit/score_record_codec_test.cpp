// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/score_record_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace parvek {
namespace {

using namespace std::string_literals;

// Tests the codec that turns score records into bytes and back. Each text field is a two-byte
// little-endian count of CP950 bytes followed by those bytes. Score and elapsed time are four-byte
// floats, and tile frame style and level are two-byte integers. EncodeScoreTables writes thirty
// records back to back, and DecodeScoreTables reads them, setting intact only when every record
// read whole. It turns an unreadable record into an empty place and loses all later records once a
// count runs past the end. A decoded record keeps its raw bytes, which the encoder writes back
// until a field changes.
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
      // Scores fall with place and rise with table, e.g. table 2 place 0 gets 10002.5 + 2 =
      // 10004.5, so every place in every table differs.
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
  // Counts are in bytes, not characters: the three-character name takes six bytes and a count of
  // 06 00. Values are written least significant byte first, so level -1 is FF FF.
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
  // 2 bytes of empty name, 4 of zero score, 10 for the gender count and noChoose, 2 each for age
  // code, email and memo, 4 for zero time, then 2 each for style, level and game type: 32 in all,
  // so thirty places take 960.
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
  // Each of these characters takes two CP950 bytes, so 40000 of them need 80000 bytes, more than a
  // two-byte count can hold.
  for (int i = 0; i < 40000; ++i) r.name += "許";
  const std::string bytes = EncodeScoreRecord(r);
  EXPECT_EQ(bytes.substr(0, 2), "\xFE\xFF");  // 65534 bytes: 32767 characters
  ScoreTables tables;
  tables[0][0] = r;
  const DecodedScoreTables decoded = DecodeScoreTables(EncodeScoreTables(tables));
  EXPECT_TRUE(decoded.intact);
  // The 32767 kept characters take three bytes each in the in-memory text, and the decode stays
  // intact because the count matched its bytes.
  EXPECT_EQ(decoded.tables[0][0].name.size(), 32767u * 3);
}

TEST(ScoreRecordCodec, EveryShortenedFileKeepsItsWholeRecordsAndSaysSo) {
  const std::string bytes = EncodeScoreTables(SampleTables());
  // Every length short of the full file, from zero bytes up to one byte less, must leave intact
  // false.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const DecodedScoreTables decoded = DecodeScoreTables(std::string_view(bytes).substr(0, n));
    ASSERT_FALSE(decoded.intact) << n << " bytes";
  }
  // Cut inside the third record's email count (after 7 bytes of name, 4 of
  // score, 10 of gender, 4 of age code): the first two records are whole, the
  // third and every one after it are empty places.
  const ScoreTables sample = SampleTables();
  const std::size_t twoRecords = EncodeScoreRecord(sample[0][0]).size() + EncodeScoreRecord(sample[0][1]).size();
  // 26 = 7 + 4 + 10 + 4 + 1, one byte into the two-byte email count.
  const DecodedScoreTables decoded = DecodeScoreTables(bytes.substr(0, twoRecords + 26));
  ScoreTables expected;
  for (auto& t : expected) t.fill(EmptyScoreRecord());
  expected[0][0] = sample[0][0];
  expected[0][1] = sample[0][1];
  ExpectSameTables(decoded.tables, expected);
}

// firstRecord stands in for the first record's bytes; restKept says whether the twenty-nine
// records after it still decode.
struct BrokenCase {
  const char* what;
  std::string firstRecord;
  bool kept;  // the first record is kept, otherwise it is an empty place
  std::string name;
  bool restKept;
};

TEST(ScoreRecordCodec, ARecordThatCannotBeReadCostsNoOther) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto withScore = [](float f) {
    ScoreRecord r = ChineseEntry();
    r.score = f;
    return EncodeScoreRecord(r);
  };
  // The Chinese entry after its eight bytes of name.
  const std::string afterName = EncodeScoreRecord(ChineseEntry()).substr(8);
  // A count of 65535 runs past the end of the data, so no later record can be placed and all
  // become empty places. A bad byte inside text is kept as EF BF BD and the record survives. A NaN
  // or infinite score drops only that record, because its length is still known, yet intact turns
  // false.
  const BrokenCase cases[] = {
      {"count past the end", "\xFF\xFF" "abc"s, false, "", false},
      {"text that is not CP950", "\x03\x00" "a\xFF" "b"s + afterName, true, "a\xEF\xBF\xBD" "b", true},
      {"NaN score", withScore(nan), false, "", true},
      {"infinite score", withScore(-inf), false, "", true},
  };
  const ScoreTables sample = SampleTables();
  // The encoded tables without the first record, so each case's first record is followed by
  // records 1 to 29.
  const std::string rest = EncodeScoreTables(sample).substr(EncodeScoreRecord(sample[0][0]).size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedScoreTables decoded = DecodeScoreTables(c.firstRecord + rest);
    EXPECT_EQ(decoded.intact, c.kept && c.restKept);
    const ScoreRecord& first = decoded.tables[0][0];
    EXPECT_EQ(first.name, c.name);
    EXPECT_EQ(first.score, c.kept ? 12345 : 0);
    EXPECT_EQ(first.gender, c.kept ? "male" : "noChoose");
    ScoreTables expected = sample;
    expected[0][0] = first;
    if (!c.restKept) {
      for (auto& t : expected) t.fill(EmptyScoreRecord());
    }
    ExpectSameTables(decoded.tables, expected);
  }
}

TEST(ScoreRecordCodec, ARecordIsWrittenBackAsItWasReadUntilItChanges) {
  // User-defined characters (FA 40, 8E 40) in the name and the game type.
  const std::string entry = EncodeScoreRecord(ChineseEntry());
  // A name count of 4 with two characters, then the Chinese entry's bytes from its score up to the
  // game type, minus that field's count and four bytes, then a game type of count 2 holding one
  // character.
  const std::string odd = "\x04\x00\xFA\x40\xA4\xFD"s + entry.substr(8, entry.size() - 8 - 6) + "\x02\x00\x8E\x40"s;
  const std::string empty = EncodeScoreRecord(EmptyScoreRecord());
  std::string file = odd;
  for (int i = 1; i < kScoreFileRecords; ++i) file += empty;

  DecodedScoreTables decoded = DecodeScoreTables(file);
  EXPECT_TRUE(decoded.intact);
  const ScoreRecord& r = decoded.tables[0][0];
  EXPECT_EQ(r.name, "\xEF\xBF\xBD王");
  EXPECT_EQ(r.gameTypeText, "\xEF\xBF\xBD");
  // Re-encoding the unchanged tables gives back the file byte for byte, unreadable characters
  // included.
  EXPECT_EQ(EncodeScoreTables(decoded.tables), file);

  ScoreTable& easy = decoded.tables[0];
  std::move_backward(easy.begin(), easy.end() - 1, easy.end());  // an entry above it moves it down
  easy[0] = ChineseEntry();
  // Moving the record to place 1 carries its raw bytes along, so it is still written exactly as
  // read.
  EXPECT_EQ(EncodeScoreRecord(easy[1]), odd);

  easy[1].level = 2;
  // Once a field changes, the record is encoded from its values and each unreadable character is
  // written as ?, so the name shrinks to three bytes.
  EXPECT_EQ(EncodeScoreRecord(easy[1]).substr(0, 5), "\x03\x00?\xA4\xFD"s) << "changed, so written afresh";
}

}  // namespace
}  // namespace parvek
