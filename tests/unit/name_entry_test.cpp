// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/name_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/game.h"
#include "core/scores/score_record_codec.h"
#include "core/support/cp950.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// Ages map to brackets: 0–9 to item 0, 10–17 to 1, 18–25 to 2, 26–30 to 3, 31–35 to 4, 36–40 to 5
// and 41–45 to 6. Other values, such as 46, 98, negatives, empty, non-numeric or too large, give
// 0, except 99, which gives 6. Surrounding spaces are accepted.
TEST(NameEntryRules, AgeCodesChooseTheirItem) {
  const std::pair<const char*, int> cases[] = {
      {"0", 0},  {"9", 0},  {"10", 1}, {"17", 1},  {"18", 2}, {"25", 2}, {"26", 3},   {"30", 3}, {"31", 4},
      {"35", 4}, {"36", 5}, {"40", 5}, {"41", 6},  {"45", 6}, {"46", 0}, {"99", 6},   {"98", 0}, {"-18", 0},
      {"", 0},   {"abc", 0}, {" 26 ", 3}, {"100000", 0},
  };
  for (const auto& [code, item] : cases) EXPECT_EQ(AgeItemForCode(code), item) << '"' << code << '"';
}

// An item is written as the lowest age of its bracket, so "99" comes back as "41" and -1 as "0".
// Every item survives the round trip through its code.
TEST(NameEntryRules, ItemsWriteTheLowerBoundOfTheirBracket) {
  EXPECT_EQ(AgeCodeForItem(AgeItemForCode("99")), "41");
  EXPECT_EQ(AgeCodeForItem(AgeItemForCode("17")), "10");
  EXPECT_EQ(AgeCodeForItem(-1), "0");
  for (int item = 0; item < kAgeItemCount; ++item) EXPECT_EQ(AgeItemForCode(AgeCodeForItem(item)), item);
}

// Only the exact texts "noChoose" and "male" give None and Male. Anything else, including "Male"
// and empty text, gives Female.
TEST(NameEntryRules, GenderTexts) {
  EXPECT_EQ(GenderOptionFor("noChoose"), GenderOption::None);
  EXPECT_EQ(GenderOptionFor("male"), GenderOption::Male);
  EXPECT_EQ(GenderOptionFor("female"), GenderOption::Female);
  EXPECT_EQ(GenderOptionFor("Male"), GenderOption::Female) << "any other text";
  EXPECT_EQ(GenderOptionFor(""), GenderOption::Female) << "any other text";
  EXPECT_EQ(GenderCode(GenderOption::None), "noChoose");
  EXPECT_EQ(GenderCode(GenderOption::Male), "male");
  EXPECT_EQ(GenderCode(GenderOption::Female), "female");
}

// Fills places from 0 in the given order with names p0, p1 and so on. Places not given keep their
// default records.
ScoreTable TableOf(std::initializer_list<float> scores) {
  ScoreTable t;
  int i = 0;
  for (float s : scores) {
    t[i].score = s;
    t[i].name = "p" + std::to_string(i);
    ++i;
  }
  return t;
}

ScoreRecord Entry(float score) {
  ScoreRecord r;
  r.name = "new";
  r.score = score;
  return r;
}

// A new 70 goes to place 4, below the existing 70 at place 3, and p9 falls off the ten places.
TEST(InsertScore, ATieGoesBelowTheOlderEntryAndTheTenthFallsOff) {
  ScoreTable t = TableOf({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
  EXPECT_EQ(InsertScore(t, Entry(70)), 4);
  const char* names[] = {"p0", "p1", "p2", "p3", "new", "p4", "p5", "p6", "p7", "p8"};
  for (int i = 0; i < kTablePlaces; ++i) EXPECT_EQ(t[i].name, names[i]) << i;
}

// A fresh table scores 0 at every place. 5 and then 7 both take place 0, 6 takes place 1, which
// pushes 5 to place 2, and 0 beats nothing, so only a strictly higher score enters.
TEST(InsertScore, PlacesOfAFreshTableScoreZero) {
  ScoreTable t;
  EXPECT_EQ(InsertScore(t, Entry(5)), 0);
  EXPECT_EQ(InsertScore(t, Entry(7)), 0);
  EXPECT_EQ(InsertScore(t, Entry(6)), 1);
  EXPECT_EQ(t[2].score, 5);
  EXPECT_EQ(InsertScore(t, Entry(0)), std::nullopt);
}

// 10 only ties the last place, so it is not inserted and p9 stays.
TEST(InsertScore, AScoreBelowEveryPlaceChangesNothing) {
  ScoreTable t = TableOf({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
  EXPECT_EQ(InsertScore(t, Entry(10)), std::nullopt);
  EXPECT_EQ(t[9].name, "p9");
}

class ConfirmNameEntryTest : public ::testing::Test {
 protected:
  // Level 4, local two-player, Normal, score 1500, 3000 ms and frame style 2: the values the
  // inserted record must carry.
  void SetUp() override {
    game_.settingsFile = {"TesmoV3.0", (temp_.path() / "TesmoV3.0.tmp").string()};
    game_.scoreFile.path = (temp_.path() / "TesmoV3.0.hst").string();
    game_.session.level = 4;
    game_.session.gameType = GameType::TwoPlayersLocal;
    game_.session.difficulty = Difficulty::Normal;
    game_.player1.score = 1500;
    game_.session.elapsedMs = 3000;
    game_.player1.tileFrameStyle = 2;
  }
  std::string Bytes(const std::string& file) const {
    std::ifstream in(temp_.path() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempDir temp_;
  TestWorld world_;
  Game game_{world_};
};

// The profile is written in CP950 with CRLF line ends and keys in the order UserName, UserType,
// UserAge, UserEmail, UserMemo. Age item 6 is saved as "41". The record takes place 0 of table 1
// (Normal), and the score file decodes as intact.
TEST_F(ConfirmNameEntryTest, WritesTheProfileInOrderAndEntersTheGame) {
  ConfirmNameEntry(game_, {"王小明", GenderOption::Female, 6, "ming@example.tw", "再來一局"});

  EXPECT_EQ(Bytes("TesmoV3.0.tmp"), "[TesmoV3.0]\r\nUserName=" + Utf8ToCp950("王小明") +
                                        "\r\nUserType=female\r\nUserAge=41\r\nUserEmail=ming@example.tw\r\nUserMemo=" +
                                        Utf8ToCp950("再來一局") + "\r\n");
  const ScoreRecord& entry = game_.scoreTables[1][0];
  EXPECT_EQ(entry.name, "王小明");
  EXPECT_EQ(entry.score, 1500);
  EXPECT_EQ(entry.gender, "female");
  EXPECT_EQ(entry.ageCode, "41");
  EXPECT_EQ(entry.elapsedMs, 3000);
  EXPECT_EQ(entry.tileFrameStyle, 2);
  EXPECT_EQ(entry.level, 4);
  EXPECT_EQ(entry.gameTypeText, "雙人合作");
  EXPECT_EQ(game_.scoreTables[0][0].score, 0) << "other difficulties untouched";
  EXPECT_EQ(game_.player1.level, 4);
  const DecodedScoreTables saved = DecodeScoreTables(Bytes("TesmoV3.0.hst"));
  EXPECT_TRUE(saved.intact);
  EXPECT_EQ(saved.tables[1][0].name, "王小明");
}

TEST_F(ConfirmNameEntryTest, ALowScoreStillWritesTheProfileAndTheFile) {
  for (ScoreRecord& r : game_.scoreTables[1]) r.score = 2000;
  // 9 is outside the GameType values, so the game type text already set stays as it is.
  game_.session.gameType = static_cast<GameType>(9);
  game_.player1.gameTypeText = "單人";
  ConfirmNameEntry(game_, {"Ann", GenderOption::None, -1, "", ""});
  EXPECT_EQ(game_.player1.gameTypeText, "單人") << "an unknown game type leaves the text";
  EXPECT_EQ(game_.player1.ageCode, "0");
  EXPECT_EQ(game_.player1.gender, "noChoose");
  EXPECT_NE(Bytes("TesmoV3.0.tmp").find("UserName=Ann"), std::string::npos);
  // 1500 is below every 2000 place, so the table is unchanged, but the score file is still
  // written.
  EXPECT_EQ(DecodeScoreTables(Bytes("TesmoV3.0.hst")).tables[1][9].score, 2000);
}

// What follows each answer, and what it leaves behind: only a named form
// enters the game; only declining withdraws the upload offer.
TEST_F(ConfirmNameEntryTest, TheAnswerDecidesWhatFollows) {
  // what names the case; qualifiedAfter and entered give the expected offer flag and whether the
  // record and both files appear.
  struct Case {
    const char* what;
    std::optional<NameEntryForm> answer;
    NameEntryNext next;
    bool qualifiedAfter;
    bool entered;
  };
  const Case cases[] = {
      {"named", NameEntryForm{"Ann", GenderOption::Male, 2, "", ""}, NameEntryNext::ShowLeaderboard, true, true},
      {"no name", NameEntryForm{"", GenderOption::Male, 2, "a@b.tw", ""}, NameEntryNext::AskForName, true, false},
      {"declined", std::nullopt, NameEntryNext::Close, false, false},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so file existence reflects only that case's answer.
    TempDir dir;
    game_.settingsFile.path = (dir.path() / "TesmoV3.0.tmp").string();
    game_.scoreFile.path = (dir.path() / "TesmoV3.0.hst").string();
    game_.scoreTables[1][0] = EmptyScoreRecord();
    game_.player1.name = "before";
    // The offer starts set each time. A form with no name keeps it and asks again, declining
    // clears it, and a named form keeps it for the leaderboard.
    game_.scoreQualified = true;
    EXPECT_EQ(AnswerNameEntry(game_, c.answer), c.next) << c.what;
    EXPECT_EQ(game_.scoreQualified, c.qualifiedAfter) << c.what << ": the leaderboard takes the offer";
    EXPECT_EQ(game_.scoreTables[1][0].score, c.entered ? 1500 : 0) << c.what;
    EXPECT_EQ(game_.player1.name, c.entered ? "Ann" : "before") << c.what;
    EXPECT_EQ(std::filesystem::exists(game_.settingsFile.path), c.entered) << c.what;
    EXPECT_EQ(std::filesystem::exists(game_.scoreFile.path), c.entered) << c.what;
  }
}

}  // namespace
}  // namespace parvek
