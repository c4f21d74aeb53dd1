// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/board_script.h"
#include "core/roles/null_roles.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// Thirteen tiles: 03 03 side by side, an 04 pair boxed apart by 05 and 06,
// and 08 08 far apart.
constexpr const char* kBoard = R"(
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. 03 03 .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. 05 .. .. .. .. .. .. .. ..
.. .. .. .. 06 04 06 04 06 .. .. .. .. ..
.. .. .. .. .. 05 .. 05 .. .. .. .. .. ..
.. .. .. .. .. .. .. 06 .. .. .. .. .. ..
.. 08 .. .. .. .. .. .. .. .. .. .. 08 ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
)";

// Each test starts on kBoard with 13 tiles, 30000 ms already elapsed and sound on, so every effect
// played is recorded in world.sounds.
class ResolvePicksTest : public ::testing::Test {
 protected:
  ResolvePicksTest() : g(world) {
    LoadGridText(g, kBoard);
    g.session.elapsedMs = 30000;
    g.settings.sound = true;
  }
  // Sets both of player 1's picks at once and resolves them, as a second press would.
  void Pick(int c1, int r1, int c2, int r2) {
    g.firstPick = Cell{c1, r1};
    g.secondPick = Cell{c2, r2};
    ResolvePicks(g);
  }
  TestWorld world;
  Game g;
};

// 03 03 are neighbours, so they join. The hint points at the 08 pair, which shows that any match
// clears the hint.
TEST_F(ResolvePicksTest, ThePathIsShownWhileBothTilesStillStand) {
  bool bothStoodDuringTheLine = false;
  // This runs at virtual 50 ms, inside the wait ResolvePicks holds while the line is drawn. Both
  // tiles must still be present then.
  world.At(50, [&] { bothStoodDuringTheLine = g.board.grid[1][1].present && g.board.grid[2][1].present; });
  g.hintPair = CellPair{12, 7, 1, 7};
  Pick(1, 1, 2, 1);
  EXPECT_TRUE(bothStoodDuringTheLine);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::Match});
  EXPECT_EQ(world.calls, (std::vector<std::string>{"Draw_Line", "DrawMjCard"}));
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_EQ(g.board.grid[1][1].face, 3);  // a removed tile keeps its face and group
  EXPECT_EQ(g.session.tilesLeft, 11);
  EXPECT_FALSE(g.firstPick);
  EXPECT_FALSE(g.hintPair);
}

// Each case leaves the tile count, the score and the clock alone, and clears both picks and the
// hint. Only a same-group pair with no path plays Failure. The 04 at (5,4) is walled by 06 left
// and right and by 05 above and below. Every other wrong pair plays ChoiceDropped.
TEST_F(ResolvePicksTest, WrongPairsChangeNothingButTheChoicesAndTheHint) {
  const struct {
    const char* why;
    std::optional<Cell> first, second;
    Effect sound;
  } cases[] = {
      {"different groups", Cell{1, 1}, Cell{1, 7}, Effect::ChoiceDropped},
      {"same group, no path", Cell{5, 4}, Cell{7, 4}, Effect::Failure},
      {"first choice on an emptied cell", Cell{3, 2}, Cell{1, 1}, Effect::ChoiceDropped},
      {"the same tile twice", Cell{1, 1}, Cell{1, 1}, Effect::ChoiceDropped},
      {"a choice off the board", Cell{1, 1}, Cell{40, -3}, Effect::ChoiceDropped},
      {"a choice on the ring", Cell{0, 1}, Cell{1, 1}, Effect::ChoiceDropped},
  };
  for (const auto& c : cases) {
    world.sounds.clear();
    // The grid is copied before each case, so the loop can check afterwards that no cell's
    // presence changed.
    const BoardGrid before = g.board.grid;
    // The hint is set again each pass, since the previous case cleared it.
    g.hintPair = CellPair{1, 7, 12, 7};
    g.firstPick = c.first;
    g.secondPick = c.second;
    ResolvePicks(g);
    EXPECT_EQ(world.sounds, std::vector<Effect>{c.sound}) << c.why;
    EXPECT_EQ(g.session.tilesLeft, 13) << c.why;
    EXPECT_EQ(g.score(), 0) << c.why;
    EXPECT_EQ(g.session.elapsedMs, 30000) << c.why;
    EXPECT_FALSE(g.firstPick) << c.why;
    EXPECT_FALSE(g.secondPick) << c.why;
    EXPECT_FALSE(g.hintPair) << c.why;
    for (int col = 0; col < kGridColumns; ++col)
      for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(g.board.grid[col][r].present, before[col][r].present) << c.why;
  }
}

// The first resolve is player 2's pair only; player 1 holds only a first pick, so nothing of
// player 1 is resolved.
TEST_F(ResolvePicksTest, AStaleFirstChoiceOfTheRightGroupIsAWrongPair) {
  // Player 2 takes the 03 pair while player 1's first choice rests on it.
  g.session.gameType = GameType::TwoPlayersLocal;
  g.firstPick = Cell{1, 1};
  g.firstPick2 = Cell{1, 1};
  g.secondPick2 = Cell{2, 1};
  ResolvePicks(g);
  ASSERT_EQ(g.session.tilesLeft, 11);
  // Player 2's match leaves player 1's first pick on the now empty (1,1).
  ASSERT_EQ(g.firstPick.value().c, 1);  // player 2's pair leaves player 1's choice
  // The fields are presence, then face and group, matching the 03 tiles, so only the emptied first
  // pick can make the pair wrong.
  g.board.grid[2][1] = {true, 3, 3};    // a tile of the same group arrives next to it
  g.session.tilesLeft = 12;
  world.sounds.clear();
  // This is the first pick on an emptied cell from the wrong-pair table. It is dropped even though
  // a right-group tile now stands beside it.
  g.secondPick = Cell{2, 1};
  ResolvePicks(g);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::ChoiceDropped});
  EXPECT_EQ(g.session.tilesLeft, 12);
  EXPECT_TRUE(g.board.grid[2][1].present);
}

// In network co-op, player 2's picks add 10 to score2 and nothing to score. With sound off, the
// match plays no effect at all.
TEST_F(ResolvePicksTest, PlayerTwosPairScoresToScore2AndIsSilentWithSoundOff) {
  g.session.gameType = GameType::NetworkCoop;
  g.settings.sound = false;
  g.firstPick2 = Cell{1, 7};
  g.secondPick2 = Cell{12, 7};
  ResolvePicks(g);
  EXPECT_EQ(g.score2(), 10);
  EXPECT_EQ(g.score(), 0);
  EXPECT_EQ(g.session.tilesLeft, 11);
  EXPECT_FALSE(g.firstPick2);
  EXPECT_TRUE(world.sounds.empty());
}

// The 08 pair leaves the 03 pair takeable, so the state must stay Playing.
TEST_F(ResolvePicksTest, MovesLeftKeepTheStateAtPlaying) {
  g.session.state = SessionState::Playing;
  Pick(1, 7, 12, 7);
  EXPECT_EQ(g.session.state, SessionState::Playing);
}

// The board view only draws: a double that does not wait must still see the
// path held for 100 ms of events between its drawing and the board's.
TEST(ResolvePicksPathTest, TheCoreWaitsWithThePathShownBeforeTheBoardIsDrawnAgain) {
  // Recorder keeps only these three calls, in order, to show the 100 ms wait falls between drawing
  // the line and redrawing the tiles.
  struct Recorder : NullRoles {
    void Draw_Line() override { calls.push_back("Draw_Line"); }
    void WaitYielding(int16_t ms) override { calls.push_back("WaitYielding " + std::to_string(ms)); }
    void DrawMjCard() override { calls.push_back("DrawMjCard"); }
    std::vector<std::string> calls;
  } world;
  Game g(world);
  LoadGridText(g, kBoard);
  g.session.elapsedMs = 30000;
  g.firstPick = {1, 1};
  g.secondPick = {2, 1};
  ResolvePicks(g);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"Draw_Line", "WaitYielding 100", "DrawMjCard"}));
}

}  // namespace
}  // namespace parvek
