#include "core/scores/leaderboard.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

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

TEST(LeaderboardRows, ATableWithAScoreThatIsNotANumberCannotBeShown) {
  ScoreTable t;
  t[0] = {"王小明", 12345, "male", "18", "", "", 0, 0, 10, "單人"};
  t[9].score = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(LeaderboardRows(t));
  t[9].score = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(LeaderboardRows(t)) << "a number, if not a finite one";
}

TEST(LeaderboardOpening, ShowsTheSessionsDifficultyOrEasy) {
  const std::pair<int16_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
  for (const auto& [index, item] : cases) EXPECT_EQ(LeaderboardOpeningItem(static_cast<Difficulty>(index)), item) << index;
}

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

}  // namespace
}  // namespace parvek
