// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// `groups` is the number of four-tile groups a board of cols × rows holds, for example 12 × 7 / 4
// = 21.
struct SetupCase {
  const char* difficulty;
  int cols, rows, groups;
};

class SetupLevelTest : public ::testing::TestWithParam<SetupCase> {};

TEST_P(SetupLevelTest, LaysTheSortedTilesInsideAnEmptyRing) {
  const SetupCase c = GetParam();
  TestWorld world;
  Game g(world);
  // A value outside the three (a damaged settings file's, say) lays the easy board.
  g.session.difficulty = DifficultyFromWord(c.difficulty).value_or(static_cast<Difficulty>(3));
  // Picks and a hint are set beforehand so the test can show SetupLevel clears all three.
  g.firstPick = Cell{3, 3};
  g.secondPick2 = Cell{4, 4};
  g.hintPair = CellPair{1, 1, 2, 2};
  SetupLevel(g);

  EXPECT_EQ(g.board.cols, c.cols);
  EXPECT_EQ(g.board.rows, c.rows);
  EXPECT_EQ(g.session.tilesLeft, c.cols * c.rows);
  // The ring adds two columns to the width. For easy, (12 + 2) × 40 + 6 = 566 and (768 − 566) / 2
  // = 101.
  EXPECT_EQ(g.board.originX, (768 - ((c.cols + 2) * 40 + 6)) / 2);
  EXPECT_TRUE(g.session.levelRunning);
  EXPECT_FALSE(g.firstPick);
  EXPECT_FALSE(g.secondPick2);
  EXPECT_FALSE(g.hintPair);
  // Preparing the background must be the last call the setup makes on the world.
  EXPECT_EQ(world.calls.back(), "PrepareLevelBackground");

  std::map<int, int> perGroup;
  // The loops include the ring row and column on every side, indices 0 and rows + 1 or cols + 1.
  for (int r = 0; r <= c.rows + 1; ++r) {
    for (int col = 0; col <= c.cols + 1; ++col) {
      const BoardCell& cell = g.board.grid[col][r];
      if (r == 0 || col == 0 || r == c.rows + 1 || col == c.cols + 1) {
        EXPECT_FALSE(cell.present);
        EXPECT_EQ(cell.face, 0);
        EXPECT_EQ(cell.group, 0);
        continue;
      }
      // `entry` numbers the inner cells row by row from 0, and tiles are laid in sorted order,
      // four per group. The first 136 entries get face entry / 4. From entry 136 onward each tile
      // gets its own face, entry − 102. On the hard board, entries 136 to 143 thus get faces 34 to
      // 41.
      const int entry = (r - 1) * c.cols + (col - 1);
      ASSERT_TRUE(cell.present);
      EXPECT_EQ(cell.group, entry / 4);
      EXPECT_EQ(cell.face, entry < 136 ? entry / 4 : entry - 102);
      ++perGroup[cell.group];
    }
  }
  EXPECT_EQ(static_cast<int>(perGroup.size()), c.groups);
  for (const auto& [group, count] : perGroup) EXPECT_EQ(count, 4) << "group " << group;
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SetupLevelTest,
                         ::testing::Values(SetupCase{"easy", 12, 7, 21}, SetupCase{"normal", 14, 8, 28},
                                           SetupCase{"hard", 16, 9, 36}, SetupCase{"expert", 12, 7, 21}),
                         [](const auto& info) { return std::string(info.param.difficulty); });

TEST(SetupLevel, HardBoardEndsWithTwoGroupsOfSingleFaces) {
  TestWorld world;
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  SetupLevel(g);
  // The last row holds faces 34 to 41 after eight tiles of face 33.
  for (int face = 34; face <= 41; ++face) {
    // Row 9 is the hard board's last row. Its columns 9 to 16 hold entries 136 to 143, so face 34
    // is found at column 9. Entries 136 to 139 fall in group 34 and 140 to 143 in group 35, which
    // is why the group switches at face 38.
    const BoardCell& cell = g.board.grid[face - 34 + 9][9];
    EXPECT_EQ(cell.face, face);
    EXPECT_EQ(cell.group, face < 38 ? 34 : 35);
  }
}

// The scripted draws include both ends of the range and values on either side of 0.2 and 0.8. For
// each draw and each previous style, the new player 1 style must differ from the old one and stay
// in 0 to 5. The player 2 and hint styles follow at +1 and +2 modulo 6, so all three differ.
TEST(SetupLevel, FrameStylesChangeEveryLevelAndDifferFromEachOther) {
  for (float r : {0.0f, 0.19f, 0.2f, 0.5f, 0.79f, 0.8f, 0.9999f}) {
    for (int16_t previous = 0; previous < 6; ++previous) {
      TestWorld world;
      Game g(world);
      g.player1.tileFrameStyle = previous;
      world.randomScript = {r};
      SetupLevel(g);
      EXPECT_NE(g.player1.tileFrameStyle, previous) << r;
      EXPECT_EQ(g.player2FrameStyle, (g.player1.tileFrameStyle + 1) % 6);
      EXPECT_EQ(g.hintFrameStyle, (g.player1.tileFrameStyle + 2) % 6);
      EXPECT_GE(g.player1.tileFrameStyle, 0);
      EXPECT_LT(g.player1.tileFrameStyle, 6);
    }
  }
}

// SetupLevel clears and fills only the new board's ring and interior. Tiles the hard board left
// beyond the easy ring (column 13, row 8) stay present.
TEST(SetupLevel, AnEasyLevelAfterAHardOneLeavesCellsBeyondItsRingAlone) {
  TestWorld world;
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  SetupLevel(g);
  g.session.difficulty = Difficulty::Easy;
  SetupLevel(g);
  EXPECT_TRUE(g.board.grid[15][3].present);  // beyond the easy ring (column 13)
  EXPECT_TRUE(g.board.grid[3][9].present);   // beyond the easy ring (row 8)
  EXPECT_FALSE(g.board.grid[13][3].present);  // the easy ring itself
}

// Every pick and the hint are set before the first clear. Each ClearSelection call is then checked
// to leave the other selections' cells in place.
TEST(ClearSelection, EachSelectionClearsOnlyItsOwnChoices) {
  TestWorld world;
  Game g(world);
  auto choose = [&] {
    g.firstPick = g.secondPick = Cell{1, 1};
    g.firstPick2 = g.secondPick2 = Cell{2, 2};
    g.hintPair = CellPair{3, 3, 4, 4};
  };
  choose();
  ClearSelection(g, Selection::Player1);
  EXPECT_FALSE(g.firstPick);
  EXPECT_FALSE(g.secondPick);
  EXPECT_EQ(g.firstPick2.value().c, 2);
  ClearSelection(g, Selection::Player2);
  EXPECT_FALSE(g.secondPick2);
  EXPECT_EQ(g.hintPair.value().c1, 3);
  ClearSelection(g, Selection::Hint);
  EXPECT_FALSE(g.hintPair);
}

}  // namespace
}  // namespace parvek
