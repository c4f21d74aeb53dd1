#include "scores/score_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game.h"
#include "scores/score_record_codec.h"
#include "support/temp_dir.h"
#include "support/test_port.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;

class ScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override { game_.scoreFile.path = (temp_.path() / "TesmoV3.0.hst").string(); }

  const std::string& path() const { return game_.scoreFile.path; }
  void WriteBytes(const std::string& bytes) { std::ofstream(path(), std::ios::binary) << bytes; }
  std::string FileBytes() const {
    std::ifstream in(path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempDir temp_;
  TestPort port_;
  Game game_{port_};
};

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
  EXPECT_EQ(fs::file_size(path()), 960u);
  EXPECT_EQ(game_.scoreTables[2][9].gender, "noChoose");
  EXPECT_FALSE(game_.scoreFile.damaged);
}

TEST_F(ScoreFileTest, StartingWithAFileLoadsIt) {
  WriteBytes(EncodeScoreTables(TablesWithOneEntry()) + "old tail");
  OpenScoreFile(game_);
  EXPECT_EQ(game_.scoreTables[1][0].name, "王小明");
  EXPECT_EQ(game_.scoreTables[1][0].level, 7);
  EXPECT_FALSE(game_.scoreFile.damaged);
  EXPECT_EQ(FileBytes(), EncodeScoreTables(TablesWithOneEntry()) + "old tail") << "loading writes nothing";
}

TEST_F(ScoreFileTest, SavingReplacesTheWholeFileAndDropsAnOldTail) {
  WriteBytes(std::string(5000, 'x'));
  game_.scoreTables = TablesWithOneEntry();
  EXPECT_TRUE(SaveScoreFile(game_));
  EXPECT_EQ(FileBytes(), EncodeScoreTables(TablesWithOneEntry()));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), {}), 1) << "no temporary file left";
}

TEST_F(ScoreFileTest, ClearingKeepsAgeTimeFrameLevelAndTypeOfEveryPlace) {
  game_.scoreTables = TablesWithOneEntry();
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

TEST_F(ScoreFileTest, ABrokenFileLoadsWhatItHoldsUntilTheTablesAreReset) {
  const std::string whole = EncodeScoreTables(TablesWithOneEntry());
  WriteBytes(whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(LoadScoreFile(game_));
  EXPECT_TRUE(game_.scoreFile.damaged);
  EXPECT_EQ(game_.scoreTables[1][0].name, "王小明");
  ResetScoreTables(game_);
  EXPECT_FALSE(game_.scoreFile.damaged);
  EXPECT_TRUE(DecodeScoreTables(FileBytes()).intact);
}

TEST_F(ScoreFileTest, AnEntrySavedAfterABrokenLoadMendsTheFile) {
  const std::string whole = EncodeScoreTables(TablesWithOneEntry());
  WriteBytes(whole.substr(0, whole.size() - 1));
  LoadScoreFile(game_);
  ASSERT_TRUE(game_.scoreFile.damaged);
  game_.scoreTables[0][0].score = 10;
  EXPECT_TRUE(SaveScoreFile(game_));
  EXPECT_FALSE(game_.scoreFile.damaged);
  EXPECT_TRUE(LoadScoreFile(game_));
  EXPECT_EQ(game_.scoreTables[0][0].score, 10);
  EXPECT_EQ(game_.scoreTables[1][0].name, "王小明");
}

TEST_F(ScoreFileTest, AFileThatCannotBeReadOrWrittenStopsNothing) {
  fs::create_directory(path());
  game_.scoreTables = TablesWithOneEntry();
  EXPECT_FALSE(LoadScoreFile(game_));
  EXPECT_FALSE(game_.scoreFile.damaged);
  EXPECT_EQ(game_.scoreTables[1][0].score, 0);
  EXPECT_EQ(game_.scoreTables[1][0].gender, "noChoose");
  EXPECT_FALSE(SaveScoreFile(game_));
  EXPECT_TRUE(fs::is_directory(path()));
}

}  // namespace
}  // namespace parvek
