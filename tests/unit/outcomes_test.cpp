// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/outcomes.h"

#include <gtest/gtest.h>

#include "core/board/rules.h"
#include "core/session/commands.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// LevelBonus adds a time bonus (the limit minus the elapsed time, rounded to whole seconds and
// scaled by the level's row) to lives, level and hint bonuses; levels 0 and 12 give 0.
TEST(LevelBonus, TimeLivesLevelAndHintsByTheLevelsRow) {
  const struct {
    int16_t level, lives;
    float elapsed, limit;
    int16_t hints;
    int32_t bonus;
  } cases[] = {
      {1, 3, 100000, 200, 5, 720},        // 100 + 120 + 400 + 100
      {11, 1, 100000, 200, 0, 6900},      // 8 x 100 + 100 + 12 x 500
      {4, 2, 50000, 240, 1, 380 + 120 + 1500 + 30},
      {7, 0, 0, 200, 0, 800 + 3200},
      {1, 0, 999.6f, 200, 0, 199 + 400},  // 999.6 ms rounds to 1 s
      {1, 0, 999.4f, 200, 0, 200 + 400},
      {1, 0, -2000, 200, 0, 202 + 400},   // negative time gives more than the limit
      {0, 3, 0, 200, 3, 0},
      {12, 3, 0, 200, 3, 0},
  };
  // Worked example: level 4, 2 lives, 50 s used of 240, one hint. (240 - 50) × 2 = 380 for time,
  // plus 120, 1500 and 30, for 2030.
  for (const auto& c : cases)
    EXPECT_EQ(LevelBonus(c.level, c.lives, c.elapsed, c.limit, c.hints), c.bonus) << c.level << " " << c.elapsed;
}

// Every test starts from a dealt easy level with two lives left.
class OutcomesTest : public GameFixture {
 protected:
  OutcomesTest() {
    g.session.difficulty = Difficulty::Easy;
    SetupLevel(g);
    g.session.livesLeft = 2;
  }
};

// With no tiles, neither the reshuffle command nor the no-moves outcome may cost a life, leave
// LevelCleared or play a sound.
TEST_F(OutcomesTest, ABoardWithoutTilesHasNothingToReshuffle) {
  for (auto& column : g.board.grid)
    for (BoardCell& cell : column) cell.present = false;
  g.session.tilesLeft = 0;
  g.session.state = SessionState::LevelCleared;  // the last pair's outcome is still pending
  ReshuffleCommand(g);
  NoMovesLeft(g);
  EXPECT_EQ(g.session.livesLeft, 2);
  EXPECT_EQ(g.session.state, SessionState::LevelCleared);
  EXPECT_TRUE(world.sounds.empty());
}

// A network guest loses a life when no moves are left, but its faces stay exactly as they were.
TEST_F(OutcomesTest, TheGuestLosesALifeButKeepsItsBoard) {
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = false;
  const BoardGrid before = g.board.grid;
  NoMovesLeft(g);
  EXPECT_EQ(g.session.livesLeft, 1);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(g.board.grid[c][r].face, before[c][r].face);
}

// The guest puts the cleared message in the second message area instead of a box. It disables hint
// and reshuffle and makes these drawing calls in this order before stopping the level.
TEST_F(OutcomesTest, TheGuestShowsAClearedLevelOverThePauseScreen) {
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = false;
  g.session.hintsLeft = 3;
  g.session.elapsedMs = 100000;
  LevelCleared(g);
  EXPECT_TRUE(world.boxes.empty());
  ASSERT_EQ(world.messages2.size(), 1u);
  // An rfind at position 0 checks only that the message starts with this text.
  EXPECT_EQ(world.messages2[0].rfind("過關成功，請進入第 1 關。", 0), 0u);
  EXPECT_FALSE(g.menus[MenuId::Hint].enabled);
  EXPECT_FALSE(g.menus[MenuId::Reshuffle].enabled);
  EXPECT_EQ(world.calls,
            (std::vector<std::string>{"PrepareLevelBackground", "DrawBar", "DisableBoard", "ShowPauseScreen"}));
  EXPECT_FALSE(g.session.levelRunning);
}

// The network host still gets a message box, but with no icon.
TEST_F(OutcomesTest, TheNetworkHostShowsAClearedLevelWithoutAnIcon) {
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = true;
  LevelCleared(g);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].icon, MessageIcon::None);
}

// TimeUp does nothing once the level has stopped running, nor while the game is over even if the
// level still runs.
TEST_F(OutcomesTest, TimeUpAfterTheLevelHasEndedDoesNothing) {
  g.session.state = SessionState::TimeUp;
  g.session.levelRunning = false;
  TimeUp(g);
  g.session.levelRunning = true;
  g.session.gameOver = true;
  TimeUp(g);
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_EQ(g.session.state, SessionState::TimeUp);
}

// The score must strictly beat the tenth entry of the first table. Equalling 300 is not offered;
// 300.5 is, and it opens name entry.
TEST_F(OutcomesTest, OnlyAScoreAboveTheTenthPlaceIsOffered) {
  g.scoreTables[0][9].score = 300;
  g.score() = 300;
  OfferScore(g);
  EXPECT_FALSE(g.scoreQualified);
  g.score() = 300.5f;
  OfferScore(g);
  EXPECT_TRUE(g.scoreQualified);
  EXPECT_EQ(world.calls.back(), "ShowNameEntry");
}

}  // namespace
}  // namespace parvek
