// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/board_sync.h"

#include <gtest/gtest.h>

#include "core/board/rules.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// Each test gets a Game g wired to a TestWorld named world, which records every sent message and
// shown box.
class BoardSyncTest : public GameFixture {};

TEST_F(BoardSyncTest, TheWholeArrayTravelsColumnByColumn) {
  g.session.difficulty = Difficulty::Easy;
  g.session.difficulty = Difficulty::Easy;
  g.session.level = 3;
  g.session.livesLeft = 2;
  g.session.hintsLeft = 4;
  g.session.elapsedMs = 1234.5f;
  g.score() = 120;
  g.score2() = 37.5f;
  SetupLevel(g);
  g.board.grid[3][2] = {true, 5, 5};
  g.board.grid[17][12] = {true, 40, 35};  // stale cells beyond the easy board travel too
  SendBoard(g);
  // The 238 messages are sendDiff, sendScore, StartDataSet, 18 columns × 13 rows = 234 cells, and
  // FinishDataSet. Cells go column by column, so cell (3,2) is at index 3 + 3 × 13 + 2 = 44, and
  // (17,12) is at 3 + 17 × 13 + 12 = 236. A present cell is sent as -1 and an absent one as 0.
  ASSERT_EQ(world.sent.size(), 238u);
  EXPECT_EQ(world.sent[0], "sendDiff,0,3,2,4,1234.5*&^");
  EXPECT_EQ(world.sent[1], "sendScore,120,37.5,,,*&^");
  EXPECT_EQ(world.sent[2], "StartDataSet,1,17,12,0*&^");
  EXPECT_EQ(world.sent[3], "DataSetMj,1,0,0,0,0,0*&^");
  EXPECT_EQ(world.sent[3 + 3 * 13 + 2], "DataSetMj,1,3,2,-1,5,5*&^");
  EXPECT_EQ(world.sent[236], "DataSetMj,1,17,12,-1,40,35*&^");
  EXPECT_EQ(world.sent[237], "FinishDataSet,1,0,0,0*&^");
}

TEST_F(BoardSyncTest, ATransferStopsAtItsFirstFailedSend) {
  g.session.gameType = GameType::NetworkCoop;
  // The world fails every send after the tenth: nothing more is sent, one box is shown, and the
  // co-op game falls back to a single-player one.
  world.sendsBeforeFailure = 10;
  SendBoard(g);
  EXPECT_EQ(world.sent.size(), 10u);
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(g.session.gameType, GameType::Single);
}

}  // namespace
}  // namespace parvek
