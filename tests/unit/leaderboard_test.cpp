// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/leaderboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "core/game.h"
#include "core/scores/score_record_codec.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// Scores print without a needless fraction (12345, 37.5, -20), and the untouched places from 4
// onwards show only their number.
TEST(LeaderboardRows, PlacesWithoutAScoreShowOnlyTheirNumber) {
  ScoreTable t;
  t[0] = {"王小明", 12345, "male", "18", "", "", 0, 0, 10, "單人"};
  t[1] = {"Ann", 37.5f, "female", "0", "", "", 0, 0, 3, "雙人合作"};
  t[2] = {"Bob", -20, "noChoose", "0", "", "", 0, 0, 0, "雙人連線"};
  const auto shown = LeaderboardRows(t);
  ASSERT_TRUE(shown);
  const auto& rows = *shown;
  const ScoreTableRow expected[] = {
      {"1", "12345", "王小明", "10", "單人"},
      {"2", "37.5", "Ann", "3", "雙人合作"},
      {"3", "-20", "Bob", "0", "雙人連線"},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].place, expected[i].place);
    EXPECT_EQ(rows[i].score, expected[i].score);
    EXPECT_EQ(rows[i].name, expected[i].name);
    EXPECT_EQ(rows[i].level, expected[i].level);
    EXPECT_EQ(rows[i].gameType, expected[i].gameType);
  }
  for (int i = 3; i < kTablePlaces; ++i) {
    EXPECT_EQ(rows[i].place, std::to_string(i + 1));
    EXPECT_EQ(rows[i].score + rows[i].name + rows[i].level + rows[i].gameType, "") << i;
  }
}

// A NaN score anywhere, even in place 10, makes the whole table unshowable; infinity is let
// through.
TEST(LeaderboardRows, ATableWithAScoreThatIsNotANumberCannotBeShown) {
  ScoreTable t;
  t[0] = {"王小明", 12345, "male", "18", "", "", 0, 0, 10, "單人"};
  t[9].score = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(LeaderboardRows(t));
  t[9].score = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(LeaderboardRows(t)) << "a number, if not a finite one";
}

// Difficulties 0 to 2 open on their own item; anything else, such as 3 or -1, opens on item 0.
TEST(LeaderboardOpening, ShowsTheSessionsDifficultyOrEasy) {
  const std::pair<int16_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  // Each index is cast to Difficulty, including values outside its named ones.
  for (const auto& [index, item] : cases) EXPECT_EQ(LeaderboardOpeningItem(static_cast<Difficulty>(index)), item) << index;
}

// Opening clears scoreQualified, so the upload is offered only on the first opening after a
// qualifying game; an opening without it offers clearing instead.
TEST(LeaderboardOpening, OffersTheUploadOnceAfterAQualifyingGame) {
  TestWorld world;
  Game g(world);
  g.scoreQualified = true;
  const LeaderboardCommands afterGame = OpenLeaderboardCommands(g);
  EXPECT_TRUE(afterGame.upload);
  EXPECT_FALSE(afterGame.clear);
  EXPECT_FALSE(g.scoreQualified);
  const LeaderboardCommands fromMenu = OpenLeaderboardCommands(g);
  EXPECT_FALSE(fromMenu.upload);
  EXPECT_TRUE(fromMenu.clear);
}

// A table that cannot be shown means the score file cannot be trusted: every
// table starts afresh and is saved, not just the one asked for.
TEST(ShowScoreTable, AnUnreadableTableStartsEveryTableAfresh) {
  TempDir dir;
  TestWorld world;
  Game g(world);
  // The score file lies in a fresh temporary folder, so whether it exists shows whether anything
  // was saved.
  g.scoreFile.path = (dir.path() / "TesmoV3.0.hst").string();
  g.scoreTables[0][0] = {"王小明", 12345, "male", "18", "", "", 0, 0, 10, "單人"};
  g.scoreTables[2][0] = {"Ann", 99, "female", "26", "", "", 0, 0, 3, "單人"};

  // Table 0 is readable, so nothing is written.
  const auto shown = ShowScoreTable(g, 0);
  ASSERT_TRUE(shown);
  EXPECT_EQ((*shown)[0].name, "王小明");
  EXPECT_FALSE(std::filesystem::exists(g.scoreFile.path)) << "a readable table writes nothing";

  g.scoreTables[1][4].score = std::numeric_limits<float>::quiet_NaN();
  // One NaN in table 1 resets all kScoreTableCount tables to zero scores and blank names and saves
  // them, and the saved bytes decode intact.
  EXPECT_FALSE(ShowScoreTable(g, 1));
  for (int t = 0; t < kScoreTableCount; ++t)
    for (const ScoreRecord& r : g.scoreTables[t]) EXPECT_EQ(r.score, 0) << "table " << t;
  EXPECT_EQ(g.scoreTables[0][0].name, "");
  std::ifstream saved(g.scoreFile.path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
  EXPECT_TRUE(DecodeScoreTables(bytes).intact);
  EXPECT_TRUE(ShowScoreTable(g, 1)) << "the tables work again";
}

}  // namespace
}  // namespace parvek
