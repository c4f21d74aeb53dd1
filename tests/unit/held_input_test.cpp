// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/held_input.h"

#include <gtest/gtest.h>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "harness/cell_centre.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// Player 1 completes the pair (1,1)-(2,1) of a sorted easy board; the test
// world holds its path on screen from virtual time 0 to 100, and events
// scheduled for time 50 arrive in the middle of that resolution.
class HeldInputTest : public ::testing::Test {
 protected:
  // Two local players share the board; sound is on, and the arrival-order test reads the effects
  // played from world.sounds.
  HeldInputTest() : g(world) {
    g.session.gameType = GameType::TwoPlayersLocal;
    g.gameRunning = true;
    SetupLevel(g);
    g.settings.sound = true;
    g.session.elapsedMs = 30000;
  }
  float X(int c) const { return CellCentreX(g, c); }
  float Y(int r) const { return CellCentreY(g, r); }
  // Key events carry whole-number positions, so the cell centre is truncated to int16_t.
  int16_t KeyX(int c) const { return static_cast<int16_t>(X(c)); }
  int16_t KeyY(int r) const { return static_cast<int16_t>(Y(r)); }
  void PlayerOneMatches() {
    PointerDown(g, PointerButton::Primary, X(1), Y(1), 0);
    PointerDown(g, PointerButton::Primary, X(2), Y(1), 0);
  }

  // Declared before g, which is built from it, so it already exists when g is constructed.
  TestWorld world;
  Game g;
};

// Player 2 already holds (5,1), so choosing (6,1) at time 50 finishes a second pair while player
// 1's path is on screen; it is resolved after that path. Both pairs go, 84 tiles down to 80, each
// player scores 10, and (3,1) between them stays.
TEST_F(HeldInputTest, ASecondPairFinishedDuringAResolutionIsResolvedOnceAfterIt) {
  g.firstPick2 = Cell{5, 1};
  world.At(50, [&] { CursorKeyDown(g, Key::Choose, KeyX(6), KeyY(1), 0); });
  PlayerOneMatches();
  EXPECT_EQ(g.session.tilesLeft, 80);
  EXPECT_EQ(g.score(), 10);
  EXPECT_EQ(g.score2(), 10);
  for (int c : {1, 2, 5, 6}) EXPECT_FALSE(g.board.grid[c][1].present) << c;
  EXPECT_TRUE(g.board.grid[3][1].present);
  // Once both pairs are done, nothing is left busy or waiting.
  EXPECT_FALSE(g.input.busy);
  EXPECT_TRUE(g.input.held.empty());
}

// The four partner presses at time 50 are held and run in order afterwards. Player 1's FirstChoice
// and Match come first, then FirstChoice for (9,1), ChoiceDropped, nothing for the removed (1,1),
// and FirstChoice for (4,1). Only one pair goes, 84 tiles down to 82.
TEST_F(HeldInputTest, HeldInputIsAppliedInArrivalOrderAfterTheRemoval) {
  g.session.gameType = GameType::NetworkCoop;
  std::vector<std::optional<Cell>> firstPick2Seen;
  world.At(50, [&] {
    PartnerPointerDown(g, PointerButton::Primary, X(9), Y(1));  // chooses (9,1)
    PartnerPointerDown(g, PointerButton::Secondary, 0, 0);        // cancels it
    PartnerPointerDown(g, PointerButton::Primary, X(1), Y(1));  // the tile being removed: nothing
    PartnerPointerDown(g, PointerButton::Primary, X(4), Y(1));  // chooses (4,1)
    firstPick2Seen.push_back(g.firstPick2);
  });
  PlayerOneMatches();
  EXPECT_EQ(firstPick2Seen, std::vector<std::optional<Cell>>{std::nullopt});  // nothing was applied during the path
  EXPECT_EQ(g.firstPick2.value().c, 4);
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::Match, Effect::FirstChoice,
                                               Effect::ChoiceDropped, Effect::FirstChoice}));
  EXPECT_EQ(g.session.tilesLeft, 82);
}

// The press at (7,2) is sent only after the two presses of the pair, and it becomes player 1's
// first choice.
TEST_F(HeldInputTest, ALocalPressDuringTheResolutionIsRelayedAfterThePressUnderWay) {
  g.session.gameType = GameType::NetworkCoop;
  world.At(50, [&] { PointerDown(g, PointerButton::Primary, X(7), Y(2), 0); });
  PlayerOneMatches();
  EXPECT_EQ(g.firstPick.value().c, 7);
  EXPECT_EQ(world.sent, (std::vector<std::string>{"MouseDown,1,1,161,75*&^", "MouseDown,1,1,201,75*&^",
                                                  "MouseDown,1,1,401,125*&^"}));
}

// The command queued at 50 waits for the path: it finds (1,1) already gone and runs before
// PlayerOneMatches returns. A command given after the path runs at once.
TEST_F(HeldInputTest, CommandsWaitForTheResolutionToo) {
  std::vector<std::string> order;
  world.At(50, [&] {
    RunInOrder(g, [&] { order.push_back(g.board.grid[1][1].present ? "command during the path" : "command"); });
  });
  g.session.gameType = GameType::Single;
  PlayerOneMatches();
  order.push_back("after");
  RunInOrder(g, [&] { order.push_back("direct"); });
  EXPECT_EQ(order, (std::vector<std::string>{"command", "after", "direct"}));
  EXPECT_FALSE(g.board.grid[1][1].present);
}

}  // namespace
}  // namespace parvek
