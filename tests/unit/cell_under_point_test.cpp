// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/cell_under_point.h"

#include <gtest/gtest.h>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

TEST(CellUnderPoint, MapsBoardPixelsToCellsWithTheRingAndRounding) {
  const struct {
    const char* difficulty;
    float x, y;
    int c, r;  // -1: off the board
  } cases[] = {
      {"hard", 100, 130, 1, 2},
      {"easy", 100, 130, -1, -1},  // left of an easy board's origin (101)
      {"hard", 740, 130, 17, 2},   // the right ring column
      {"hard", 741, 130, -1, -1},  // (cols + 2) x 40 right of the origin
      {"hard", 21, 130, -1, -1},   // dx 0 is off the board
      {"hard", 21.3f, 130, 0, 2},  // any dx above 0 is on it
      {"hard", 60.5f, 25, 1, 0},   // dx 39.5 is rounded before the division
      {"hard", 60.4f, 25, 0, 0},
      {"hard", 100, 549, 1, 10},   // the bottom ring row of a hard board
      {"hard", 100, 550, -1, -1},
      {"normal", 61 + 40 * 15 + 20, 50 * 9 + 25, 15, 9},
      {"normal", 61 + 40 * 16 + 20, 50 * 9 + 25, -1, -1},
  };
  for (const auto& c : cases) {
    TestWorld world;
    Game g(world);
    g.session.difficulty = *DifficultyFromWord(c.difficulty);
    SetupLevel(g);
    const auto cell = CellUnderPoint(g, c.x, c.y);
    const std::string where = std::string(c.difficulty) + " " + std::to_string(c.x) + "," + std::to_string(c.y);
    if (c.c < 0) {
      EXPECT_FALSE(cell) << where;
    } else {
      ASSERT_TRUE(cell) << where;
      EXPECT_EQ(cell->c, c.c) << where;
      EXPECT_EQ(cell->r, c.r) << where;
    }
  }
}

}  // namespace
}  // namespace parvek
