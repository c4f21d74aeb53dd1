// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/score_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/scores/score_record_codec.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Tests the score file on disk. OpenScoreFile writes empty tables when there is no file and
// otherwise loads without writing. SaveScoreFile replaces the whole file and returns false after a
// good save and true when it fails. LoadScoreFile returns true when every record read whole.
// ResetScoreTables clears the tables and writes them. Each test points the game's score file into
// a fresh temporary folder, and the helpers write or read that file's raw bytes so they can be
// compared with EncodeScoreTables.
class ScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override { game_.scoreFile.path = (temp_.path() / "TesmoV3.0.hst").string(); }

  const std::string& path() const { return game_.scoreFile.path; }
  // Opened in binary mode and truncated, so the file holds exactly these bytes, NUL bytes
  // included.
  void WriteBytes(const std::string& bytes) { std::ofstream(path(), std::ios::binary) << bytes; }
  std::string FileBytes() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempDir temp_;
  TestWorld world_;
  Game game_{world_};
};

// Fills only table 1 place 0; every other place keeps ScoreRecord's defaults.
ScoreTables TablesWithOneEntry() {
  ScoreTables t;
  ScoreRecord& r = t[1][0];
  r.name = "王小明";
  r.score = 900;
  r.gender = "female";
  r.ageCode = "26";
  r.email = "ming@example.tw";
  r.memo = "好玩";
  r.elapsedMs = 2500;
  r.tileFrameStyle = 4;
  r.level = 7;
  r.gameTypeText = "雙人合作";
  return t;
}

TEST_F(ScoreFileTest, StartingWithoutAFileWritesEmptyTablesOf960Bytes) {
  OpenScoreFile(game_);
  // 960 bytes are thirty empty places of 32 bytes each.
  EXPECT_EQ(fs::file_size(path()), 960u);
  // An empty place reads back with gender noChoose, checked here at the last place of table 2.
  EXPECT_EQ(game_.scoreTables[2][9].gender, "noChoose");
}

TEST_F(ScoreFileTest, StartingWithAFileLoadsIt) {
  // The eight bytes after the thirty records belong to no record; loading ignores them and leaves
  // them on disk.
  WriteBytes(EncodeScoreTables(TablesWithOneEntry()) + "old tail");
  OpenScoreFile(game_);
  EXPECT_EQ(game_.scoreTables[1][0].name, "王小明");
  EXPECT_EQ(game_.scoreTables[1][0].level, 7);
  EXPECT_EQ(FileBytes(), EncodeScoreTables(TablesWithOneEntry()) + "old tail") << "loading writes nothing";
}

TEST_F(ScoreFileTest, SavingReplacesTheWholeFileAndDropsAnOldTail) {
  WriteBytes(std::string(5000, 'x'));
  game_.scoreTables = TablesWithOneEntry();
  // False means the save worked, and the 5000-byte file shrinks to exactly the encoded tables.
  EXPECT_FALSE(SaveScoreFile(game_));
  EXPECT_EQ(FileBytes(), EncodeScoreTables(TablesWithOneEntry()));
  // Exactly one entry in the folder shows that no temporary file from the replacement is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), {}), 1) << "no temporary file left";
}

TEST_F(ScoreFileTest, ClearingKeepsAgeTimeFrameLevelAndTypeOfEveryPlace) {
  game_.scoreTables = TablesWithOneEntry();
  // ResetScoreTables both clears the tables and writes them, which is why the check decodes the
  // file rather than reading game_.
  ResetScoreTables(game_);
  const ScoreRecord r = DecodeScoreTables(FileBytes()).tables[1][0];
  EXPECT_EQ(r.name, "");
  EXPECT_EQ(r.score, 0);
  EXPECT_EQ(r.gender, "noChoose");
  EXPECT_EQ(r.email, "");
  EXPECT_EQ(r.memo, "");
  EXPECT_EQ(r.ageCode, "26");
  EXPECT_EQ(r.elapsedMs, 2500);
  EXPECT_EQ(r.tileFrameStyle, 4);
  EXPECT_EQ(r.level, 7);
  EXPECT_EQ(r.gameTypeText, "雙人合作");
}

// Thirty entries, or thirty empty places.
ScoreTables SampleTables(bool fresh) {
  ScoreTables t;
  for (int d = 0; d < kScoreTableCount; ++d) {
    for (int p = 0; p < kTablePlaces; ++p) {
      ScoreRecord& r = t[d][p];
      if (fresh) {
        r = EmptyScoreRecord();
        continue;
      }
      // Copies the one filled record, then gives each place its own name and a score that falls by
      // one per place, e.g. 1000 at place 0 and 991 at place 9.
      r = TablesWithOneEntry()[1][0];
      r.name = "玩家" + std::to_string(d * 10 + p);
      r.score = static_cast<float>(1000 - p);
    }
  }
  return t;
}

void ExpectRecord(const ScoreRecord& got, const ScoreRecord& want) {
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.score, want.score);
  EXPECT_EQ(got.gender, want.gender);
  EXPECT_EQ(got.ageCode, want.ageCode);
  EXPECT_EQ(got.email, want.email);
  EXPECT_EQ(got.memo, want.memo);
  EXPECT_EQ(got.elapsedMs, want.elapsedMs);
  EXPECT_EQ(got.tileFrameStyle, want.tileFrameStyle);
  EXPECT_EQ(got.level, want.level);
  EXPECT_EQ(got.gameTypeText, want.gameTypeText);
}

// Where a record's score starts, after its name of fewer than 256 bytes.
std::size_t AfterName(const std::string& record) { return 2 + static_cast<unsigned char>(record[0]); }

// Overwrites the four score bytes that follow the name with the float's bytes in host order,
// leaving the count and name alone; used to plant NaN or infinity.
std::string WithScore(std::string record, float score) {
  std::memcpy(record.data() + AfterName(record), &score, sizeof score);
  return record;
}

// One broken file: with record at -1 no record changes; otherwise bytes turns that record's
// encoded form into the bytes written in its place.
struct FileCase {
  const char* what;
  bool fresh;       // thirty empty places rather than thirty entries
  int record = -1;  // the record (0 to 29) given other bytes, made from its written ones
  std::string (*bytes)(const std::string& written) = nullptr;
  bool endsThere = false;             // the file ends after them
  std::optional<std::string> kept{};  // the name the record shows when it is kept
  std::string tail{};                 // bytes after the records
};

// Which records survive a load, a save and a second load: each record that
// reads whole is kept, its bytes saved as they were; a record that cannot be
// read, and every record the file has no bytes for, becomes an empty place.
TEST_F(ScoreFileTest, EveryRecordThatReadsWholeSurvivesALoadASaveAndAReload) {
  // Record 12 is cut in half and the file ends there, so records 12 to 29 are lost. Record 5's
  // name holds bytes that are not CP950 text, and it is kept with each such character shown as EF
  // BF BD. Records 7 and 29 carry unreadable scores and become empty places, while every other
  // record stays.
  const FileCase cases[] = {
      {"fresh", true},
      {"extra trailing bytes", false, -1, nullptr, false, std::nullopt, "\x05\x00old bytes of a longer file"s},
      {"cut in the middle of a record", false, 12, [](const std::string& r) { return r.substr(0, r.size() / 2); },
       true},
      {"user-defined characters in a name", false, 5,
       [](const std::string& r) { return "\x08\x00\xFA\x40\xA4\xFD\x81\x41\xFE\xFE"s + r.substr(AfterName(r)); }, false,
       "\xEF\xBF\xBD王\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a NaN score", false, 7,
       [](const std::string& r) { return WithScore(r, std::numeric_limits<float>::quiet_NaN()); }},
      {"an infinite score", false, 29,
       [](const std::string& r) { return WithScore(r, -std::numeric_limits<float>::infinity()); }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScoreTables sample = SampleTables(c.fresh);
    std::string file;
    std::string saved;
    std::vector<std::optional<ScoreRecord>> expected;
    for (int i = 0; i < kScoreFileRecords; ++i) {
      // Record i sits in table i / kTablePlaces at place i % kTablePlaces, so with ten places
      // record 12 is table 1, place 2.
      const ScoreRecord& r = sample[i / kTablePlaces][i % kTablePlaces];
      const std::string written = EncodeScoreRecord(r);
      // With endsThere, every record after the changed one gets no bytes at all.
      const bool past = c.endsThere && i > c.record;
      const bool changed = i == c.record;
      const std::string bytes = changed ? c.bytes(written) : past ? "" : written;
      file += bytes;
      // A record survives with its own values, taking the kept name when its changed bytes still
      // read; otherwise it becomes an empty place.
      std::optional<ScoreRecord> survivor = r;
      if (changed && c.kept) survivor->name = *c.kept;
      if (past || (changed && !c.kept)) survivor.reset();
      // A survivor is saved as the very bytes it was read from, unreadable characters included. A
      // lost record is saved as an empty place, and the tail is never saved.
      saved += survivor ? bytes : EncodeScoreRecord(EmptyScoreRecord());
      expected.push_back(survivor);
    }
    WriteBytes(file + c.tail);

    const bool allRead = LoadScoreFile(game_);
    // The first load is whole only when nothing changed or the changed record was kept.
    EXPECT_EQ(allRead, c.record < 0 || c.kept.has_value());
    // Two rounds of saving and reloading must give the same tables and bytes, so saving loaded
    // tables is stable and the rebuilt file loads whole.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < kScoreFileRecords; ++i) {
        SCOPED_TRACE(testing::Message() << "pass " << pass << ", record " << i);
        ExpectRecord(game_.scoreTables[i / kTablePlaces][i % kTablePlaces], expected[i].value_or(EmptyScoreRecord()));
      }
      ASSERT_FALSE(SaveScoreFile(game_));
      EXPECT_EQ(FileBytes(), saved);
      EXPECT_TRUE(LoadScoreFile(game_));
    }
  }
}

TEST_F(ScoreFileTest, AnEntrySavedAfterABrokenLoadMendsTheFile) {
  const std::string whole = EncodeScoreTables(TablesWithOneEntry());
  // Dropping the last byte breaks only the thirtieth record, so the load reports failure while
  // table 1 place 0 still reads whole.
  WriteBytes(whole.substr(0, whole.size() - 1));
  EXPECT_FALSE(LoadScoreFile(game_));
  game_.scoreTables[1][0].score = 10;  // a record read whole, changed since
  // The save writes the changed record plus an empty place for the lost one, leaving a complete
  // file that the next load reads whole.
  EXPECT_FALSE(SaveScoreFile(game_));
  EXPECT_TRUE(LoadScoreFile(game_));
  EXPECT_EQ(game_.scoreTables[1][0].score, 10);
  EXPECT_EQ(game_.scoreTables[1][0].name, "王小明");
}

TEST_F(ScoreFileTest, AFileThatCannotBeReadOrWrittenStopsNothing) {
  // A directory at the file's path can be neither read nor replaced.
  fs::create_directory(path());
  game_.scoreTables = TablesWithOneEntry();
  EXPECT_FALSE(LoadScoreFile(game_));
  // The failed load leaves empty places, not the tables set just before it.
  EXPECT_EQ(game_.scoreTables[1][0].score, 0);
  EXPECT_EQ(game_.scoreTables[1][0].gender, "noChoose");
  // The reason it failed.
  EXPECT_TRUE(SaveScoreFile(game_));
  // The failing save leaves the directory where it was.
  EXPECT_TRUE(fs::is_directory(path()));
}

}  // namespace
}  // namespace parvek
