// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/pointer_input.h"

#include <gtest/gtest.h>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/cell_centre.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// An easy board with the sorted deal: row 1 holds groups 0, 1 and 2, four
// tiles each, so (1,1) and (2,1) are a joinable pair and (1,1), (5,1) are not
// of one group.
class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() : g(world) {
    SetupLevel(g);
    g.settings.sound = true;
    g.session.elapsedMs = 30000;  // past the lottery's window
    world.calls.clear();
  }
  // The centre of a cell on the board surface.
  float X(int c) const { return CellCentreX(g, c); }
  float Y(int r) const { return CellCentreY(g, r); }
  void Press(int c, int r, PointerButton button = PointerButton::Primary) { PointerDown(g, button, X(c), Y(r), 0); }
  void Partner(int c, int r, PointerButton button = PointerButton::Primary) {
    PartnerPointerDown(g, button, X(c), Y(r));
  }

  TestWorld world;
  Game g;
};

TEST_F(PointerInputTest, AFirstPressChoosesAndTheSameTileAgainClearsSilently) {
  Press(3, 2);
  EXPECT_EQ(g.firstPick.value().c, 3);
  EXPECT_EQ(g.firstPick.value().r, 2);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::FirstChoice});
  EXPECT_EQ(world.calls, std::vector<std::string>{"DrawMjCard"});

  Press(3, 2);
  EXPECT_FALSE(g.firstPick);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::FirstChoice});
  EXPECT_EQ(world.calls.size(), 2u);
}

TEST_F(PointerInputTest, OnlyAnotherButtonCancels) {
  Press(3, 2);
  g.board.grid[4][3].present = false;
  Press(4, 3);  // an empty cell leaves the choice
  Press(0, 3);  // so does the ring
  PointerDown(g, PointerButton::Primary, 10, 10, 0);  // and a point off the board
  EXPECT_EQ(g.firstPick.value().c, 3);
  Press(7, 7, PointerButton::Secondary);
  EXPECT_FALSE(g.firstPick);
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::ChoiceDropped}));
  Press(7, 7, PointerButton::Middle);  // nothing chosen: nothing happens
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::ChoiceDropped}));
}

TEST_F(PointerInputTest, ASecondTileResolvesThePair) {
  Press(1, 1);
  Press(2, 1);
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_FALSE(g.board.grid[2][1].present);
  EXPECT_EQ(g.session.tilesLeft, 82);
  EXPECT_EQ(g.score(), 10);
  EXPECT_FALSE(g.firstPick);
  EXPECT_FALSE(g.secondPick);

  Press(1, 2);
  Press(5, 2);  // another group: a wrong pair
  EXPECT_EQ(g.session.tilesLeft, 82);
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::Match,
                                               Effect::FirstChoice, Effect::ChoiceDropped}));
}

TEST_F(PointerInputTest, APressWaitsWhileTheSecondChoiceIsSet) {
  g.firstPick = Cell{1, 1};
  g.secondPick = Cell{2, 1};
  Press(7, 3);
  EXPECT_EQ(g.firstPick.value().c, 1);
  EXPECT_EQ(g.secondPick.value().c, 2);
  EXPECT_TRUE(g.board.grid[1][1].present);
  EXPECT_TRUE(world.calls.empty());
}

TEST_F(PointerInputTest, EveryLocalPressOfANetworkGameIsRelayedAsItCame) {
  g.session.gameType = GameType::NetworkCoop;
  PointerDown(g, PointerButton::Primary, 231, 130, 0);
  PointerDown(g, PointerButton::Secondary, 5.5f, 700, 0);  // off the board, nothing chosen
  PointerDown(g, PointerButton::Primary, 231, 130, 1);   // from the partner: not sent back
  EXPECT_EQ(world.sent, (std::vector<std::string>{"MouseDown,1,1,231,130*&^", "MouseDown,1,2,5.5,700*&^"}));

  g.session.gameType = GameType::TwoPlayersLocal;
  PointerDown(g, PointerButton::Primary, 231, 130, 0);
  EXPECT_EQ(world.sent.size(), 2u);
}

TEST_F(PointerInputTest, ThePartnersPressesActOnPlayerTwosChoicesOnly) {
  g.session.gameType = GameType::NetworkCoop;
  Press(1, 1);
  Partner(1, 1);  // both may hold the same tile
  EXPECT_EQ(g.firstPick2.value().c, 1);
  EXPECT_EQ(g.firstPick.value().c, 1);
  Partner(3, 1);
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_FALSE(g.board.grid[3][1].present);
  EXPECT_EQ(g.score2(), 10);
  EXPECT_EQ(g.score(), 0);
  EXPECT_EQ(g.firstPick.value().c, 1);  // player 1's choice outlives its tile
  EXPECT_EQ(world.sent, std::vector<std::string>{"MouseDown,1,1,161,75*&^"});

  // A press on the emptied cell does nothing; another button cancels.
  g.firstPick2 = Cell{2, 1};
  Partner(1, 1);
  EXPECT_EQ(g.firstPick2.value().c, 2);
  Partner(1, 1, PointerButton::Secondary);
  EXPECT_FALSE(g.firstPick2);
  EXPECT_EQ(world.sounds.back(), Effect::ChoiceDropped);
}

TEST_F(PointerInputTest, PointerMovesMatterInNetworkGamesOnly) {
  PointerMove(g, {}, 100, 130, 0);
  PointerMove(g, {}, 100, 130, 1);
  EXPECT_TRUE(world.sent.empty());
  EXPECT_TRUE(world.calls.empty());

  g.session.gameType = GameType::NetworkCoop;
  PointerMove(g, {.primary = true}, 100, 130, 0);  // sent in window pixels
  PointerMove(g, {}, 300, 175, 1);  // the partner's pointer, already in window pixels
  EXPECT_EQ(world.sent, std::vector<std::string>{"MouseMove,1,1,100,175*&^"});
  EXPECT_EQ(world.calls, std::vector<std::string>{"MoveCursor 300,175"});
  EXPECT_EQ(g.input.cursorLeft, 300);
  EXPECT_EQ(g.input.cursorTop, 175);
}

TEST_F(PointerInputTest, AFailedRelayFallsBackToSinglePlayAfterThePress) {
  g.session.gameType = GameType::NetworkCoop;
  world.sendFails = true;
  Press(3, 2);
  EXPECT_EQ(g.firstPick.value().c, 3);
  EXPECT_EQ(g.session.gameType, GameType::Single);
  ASSERT_EQ(world.boxes.size(), 1u);
}

}  // namespace
}  // namespace parvek
