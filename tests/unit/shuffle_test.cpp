// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/board_script.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// Scans the whole grid column by column, so two results are equal only when the same cells are
// occupied.
std::vector<std::pair<int, int>> Occupied(const Game& g) {
  std::vector<std::pair<int, int>> cells;
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r)
      if (g.board.grid[c][r].present) cells.emplace_back(c, r);
  return cells;
}

// Sorted (face, group) pairs, so the result depends only on which tiles exist, not on where they
// lie.
std::vector<std::tuple<int, int>> Tiles(const Game& g) {
  std::vector<std::tuple<int, int>> tiles;
  for (const auto& [c, r] : Occupied(g)) tiles.emplace_back(g.board.grid[c][r].face, g.board.grid[c][r].group);
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// Rows and columns of the text map to the grid's rows and columns, ring included. Each label
// appears twice, giving ten tiles spread out with gaps. The picks and the hint in the tests below
// point at the two "01" tiles.
constexpr const char* kGappedBoard = R"(
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. 01 02 .. .. .. .. 03 .. 04 .. .. .. ..
.. .. .. .. .. 05 .. .. .. .. .. .. 01 ..
.. .. 02 .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. 03 .. .. 04 .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. 05 .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
)";

// Across five shuffles the occupied cells and the set of tiles must never change. At least one
// cell must change its face at some point. The shuffle must also clear the picks and the hint, and
// leave tilesLeft matching the ten tiles.
TEST(ShuffleBoard, PermutesTheTilesWithinTheOccupiedCells) {
  TestWorld world;
  Game g(world);
  LoadGridText(g, kGappedBoard);
  const auto cells = Occupied(g);
  const auto tiles = Tiles(g);
  g.firstPick = Cell{1, 1};
  g.secondPick2 = Cell{2, 1};
  g.hintPair = CellPair{1, 1, 12, 2};
  bool moved = false;
  for (int i = 0; i < 5; ++i) {
    // The grid is copied before each shuffle so any cell whose face changed can be detected.
    const BoardGrid before = g.board.grid;
    ShuffleBoard(g);
    EXPECT_EQ(Occupied(g), cells);
    EXPECT_EQ(Tiles(g), tiles);
    for (const auto& [c, r] : cells) moved = moved || before[c][r].face != g.board.grid[c][r].face;
  }
  EXPECT_TRUE(moved);
  EXPECT_FALSE(g.firstPick);
  EXPECT_FALSE(g.secondPick2);
  EXPECT_FALSE(g.hintPair);
  EXPECT_EQ(g.session.tilesLeft, 10);
}

// With zero or one tile there is nothing to swap. The shuffle must return without showing a box,
// while still clearing the pick.
TEST(ShuffleBoard, ABoardWithFewerThanTwoTilesStaysAsItIs) {
  for (int tiles : {0, 1}) {
    TestWorld world;
    Game g(world);
    LoadGridText(g, kGappedBoard);
    for (int c = 0; c < kGridColumns; ++c)
      for (int r = 0; r < kGridRows; ++r) g.board.grid[c][r].present = false;
    if (tiles == 1) g.board.grid[5][2].present = true;
    g.firstPick = Cell{5, 2};
    ShuffleBoard(g);  // must neither hang nor end the program
    EXPECT_EQ(static_cast<int>(Occupied(g).size()), tiles);
    EXPECT_FALSE(g.firstPick);
    EXPECT_TRUE(world.boxes.empty());
  }
}

// Every draw returns 0.5, so each redraw repeats the same value. The shuffle must give up and show
// its error box. Under test, ending the program throws ProgramEndedInTest.
TEST(ShuffleBoard, AGeneratorStuckOnOneValueTripsTheRedrawGuard) {
  TestWorld world;
  Game g(world);
  LoadGridText(g, kGappedBoard);
  world.randomScript.assign(20000, 0.5f);
  EXPECT_THROW(ShuffleBoard(g), ProgramEndedInTest);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "洗牌時出現不明的錯誤.");
  // Two draws, then redraws until the 10002nd, all equal.
  EXPECT_EQ(world.randomScript.size(), 20000u - 2 - 10002);
}

// For each difficulty the deal must yield to the world at least once, fill every cell of the
// board, and leave at least one move.
TEST(DealLevel, EveryDealIsShuffledAndLeavesAMove) {
  for (const char* difficulty : {"easy", "normal", "hard"}) {
    TestWorld world;
    Game g(world);
    g.session.difficulty = *DifficultyFromWord(difficulty);
    DealLevel(g);
    EXPECT_GE(world.yields, 1) << difficulty;
    EXPECT_TRUE(HasAnyMove(g)) << difficulty;
    EXPECT_EQ(static_cast<int>(Occupied(g).size()), g.board.cols * g.board.rows);
    // Sorted rows would put face 0 in the first four cells.
    int sortedPrefix = 0;
    while (sortedPrefix < 4 && g.board.grid[1 + sortedPrefix][1].face == 0) ++sortedPrefix;
    // The loop counts how many of the first four cells of row 1 hold face 0. All four would mean
    // the sorted layout was left in place.
    EXPECT_LT(sortedPrefix, 4) << difficulty;
  }
}

// With no tiles there is nothing to make playable, so the loop must stop after one yield instead
// of spinning.
TEST(ReshuffleUntilPlayable, StopsOnABoardWithoutTiles) {
  TestWorld world;
  Game g(world);
  LoadGridText(g, kGappedBoard);
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) g.board.grid[c][r].present = false;
  g.session.tilesLeft = 0;
  ReshuffleUntilPlayable(g);
  EXPECT_EQ(world.yields, 1);
}

TEST(ReshuffleUntilPlayable, KeepsShufflingUntilAPairCanBeJoined) {
  // Four tiles in a square: the pairs of one group are joinable only side by
  // side, never across the diagonal.
  TestWorld world;
  Game g(world);
  LoadGridText(g, R"(
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. 01 02 .. .. .. .. .. .. ..
.. .. .. .. .. 02 01 .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
)");
  // Leave the square cut off from the ring on every side.
  for (int c = 4; c <= 7; ++c)
    for (int r = 2; r <= 5; ++r)
      if (!g.board.grid[c][r].present) g.board.grid[c][r] = {true, static_cast<int16_t>(10 + c), static_cast<int16_t>(10 + c * 10 + r)};
  // This confirms the board starts with no move, so the later check proves the reshuffles produced
  // one.
  ASSERT_FALSE(HasAnyMove(g));
  ReshuffleUntilPlayable(g);
  EXPECT_TRUE(HasAnyMove(g));
}

}  // namespace
}  // namespace parvek
