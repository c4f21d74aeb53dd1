// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/net/wire.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// A two-player game on one machine, running and set up, with sound on. The recorded calls are
// cleared, so each test sees only what its keys cause.
class CursorKeysTest : public ::testing::Test {
 protected:
  // Boards default to easy; a derived fixture can pass another difficulty word.
  explicit CursorKeysTest(const char* difficulty = "easy") : g(world) {
    g.session.difficulty = *DifficultyFromWord(difficulty);
    g.session.gameType = GameType::TwoPlayersLocal;
    g.gameRunning = true;
    SetupLevel(g);
    g.settings.sound = true;
    g.session.elapsedMs = 30000;
    world.calls.clear();
  }
  // A key as the window sends it: at the board point under the cursor.
  void Press(Key key) {
    // The cursor's left passes through as the board x, while its top is made relative to the board
    // surface. The last argument is 0 for this machine's own keys; the partner test passes 1.
    CursorKeyDown(g, key, g.input.cursorLeft, static_cast<int16_t>(g.input.cursorTop - kBoardSurfaceTop), 0);
  }
  // The cursor's positions after each key.
  std::vector<std::string> Walk(std::initializer_list<Key> keys) {
    // Each entry is "left,top" after one key, so a whole walk can be compared at once.
    std::vector<std::string> at;
    for (Key k : keys) {
      Press(k);
      at.push_back(std::to_string(g.input.cursorLeft) + "," + std::to_string(g.input.cursorTop));
    }
    return at;
  }
  // Puts the cursor's corner over a cell's slot.
  void Over(int c, int r) {
    // Cells are 40 pixels wide and 50 tall; the +1 puts the corner inside the slot instead of on
    // its edge. On an easy board, whose origin is 101, Over(1, 1) gives a left of 142.
    g.input.cursorLeft = static_cast<int16_t>(g.board.originX + 40 * c + 1);
    g.input.cursorTop = static_cast<int16_t>(kBoardSurfaceTop + 50 * r + 1);
  }

  TestWorld world;
  Game g;
};

class HardBoardCursorTest : public CursorKeysTest {
 protected:
  HardBoardCursorTest() : CursorKeysTest("hard") {}
};

// Steps are 40 across and 50 up or down, kept within a left of 75 to 675 and a top of 120 to 529
// whatever the board size. From the start at 75,70, Left stays at 75, Right reaches 115, and Up is
// lifted to 120. After that, Up subtracts 50 and Down adds it.
TEST_F(HardBoardCursorTest, ArrowsStepByCellsWithinFixedLimits) {
  EXPECT_EQ(Walk({Key::Left, Key::Right, Key::Up}), (std::vector<std::string>{"75,70", "115,70", "115,120"}));
  std::vector<std::string> down = Walk({Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down,
                                        Key::Down, Key::Down, Key::Down});
  EXPECT_EQ(down, (std::vector<std::string>{"115,170", "115,220", "115,270", "115,320", "115,370", "115,420",
                                            "115,470", "115,520", "115,529", "115,529"}));
  EXPECT_EQ(Walk({Key::Up, Key::Up}), (std::vector<std::string>{"115,479", "115,429"}));
  for (int i = 0; i < 20; ++i) Press(Key::Right);
  // 115 + 20 × 40 = 915 is held at 675.
  EXPECT_EQ(g.input.cursorLeft, 675);
  g.input.cursorTop = 160;
  // A top of 160 - 50 = 110 would fall below the limit, so it is lifted to 120.
  EXPECT_EQ(Walk({Key::Up}), std::vector<std::string>{"675,120"});
  // Each arrow moves the picture and redraws the board.
  world.calls.clear();
  Press(Key::Left);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"MoveCursor 635,120", "DrawMjCard"}));
}

TEST_F(CursorKeysTest, OtherKeysDoNothing) {
  // None of these codes maps to a cursor or choose key, so the cursor stays at its start, 75,70.
  for (int16_t code : {0, 13, 27, 65, 41, 36}) Press(KeyOfCode(code));
  EXPECT_TRUE(world.calls.empty());
  EXPECT_EQ(g.input.cursorLeft, 75);
  EXPECT_EQ(g.input.cursorTop, 70);
}

TEST_F(CursorKeysTest, OnAnEasyBoardTheOuterPositionsAreOffTheBoardOrOnTheRing) {
  // Choosing there plays no sound at all.
  Press(Key::Up);  // 75,120: left of the board
  Press(Key::Choose);
  EXPECT_TRUE(world.sounds.empty());
  Press(Key::Right);  // 115,120: the ring column, which cancels even with nothing chosen
  Press(Key::Choose);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::ChoiceDropped});
  for (int i = 0; i < 7; ++i) Press(Key::Down);
  EXPECT_EQ(g.input.cursorTop, 529);  // below the board
}

// Choosing the same tile twice clears the choice silently. A completed pair removes both tiles and
// credits 10 to player two's score only, with nothing sent over the link.
TEST_F(CursorKeysTest, ChooseKeyChoosesCancelsAndCompletesPairs) {
  Over(1, 1);
  Press(Key::Choose);
  EXPECT_EQ(g.firstPick2.value().c, 1);
  Press(Key::Choose);  // the same tile: cleared without a sound
  EXPECT_FALSE(g.firstPick2);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::FirstChoice});

  Press(Key::Choose);
  Over(2, 1);
  Press(Key::Choose);
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_EQ(g.score2(), 10);
  EXPECT_EQ(g.score(), 0);

  // The emptied cell cancels a choice, with the cancel sound.
  Over(3, 1);
  Press(Key::Choose);
  Over(1, 1);
  Press(Key::Choose);
  EXPECT_FALSE(g.firstPick2);
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::FirstChoice, Effect::Match,
                                               Effect::FirstChoice, Effect::ChoiceDropped}));
  EXPECT_TRUE(world.sent.empty());
}

// With both picks held, Choose anywhere drops them without joining the pair, and both tiles stay
// on the board.
TEST_F(CursorKeysTest, AFinishedPairOnHoldIsCancelledByTheChooseKey) {
  g.firstPick2 = Cell{1, 1};
  g.secondPick2 = Cell{2, 1};
  Over(7, 3);
  Press(Key::Choose);
  EXPECT_FALSE(g.firstPick2);
  EXPECT_FALSE(g.secondPick2);
  EXPECT_TRUE(g.board.grid[1][1].present);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::ChoiceDropped});
}

// Passing 1 marks the keys as the partner's. Down from a top of 0 is lifted to 120, and Choose at
// originX + 45, 80 picks column 1, yet nothing is sent back.
TEST_F(CursorKeysTest, KeysFromThePartnerActTheSameAndSendNothing) {
  g.session.gameType = GameType::NetworkCoop;
  CursorKeyDown(g, Key::Down, 0, 0, 1);
  CursorKeyDown(g, Key::Choose, static_cast<int16_t>(g.board.originX + 45), 80, 1);
  EXPECT_EQ(g.input.cursorTop, 120);
  EXPECT_EQ(g.firstPick2.value().c, 1);
  EXPECT_TRUE(world.sent.empty());
}

// PlayerTwoKeyDown reports whether it took the key; a Down that is taken moves the top from 70 to
// 120.
TEST_F(CursorKeysTest, OnlyATwoPlayerGameOnThisMachineTakesTheKeyboard) {
  const struct {
    GameType gameType;
    bool taken;
    int16_t topAfter;
  } cases[] = {{GameType::Single, false, 70}, {GameType::TwoPlayersLocal, true, 120}, {GameType::NetworkCoop, false, 70}};
  for (const auto& c : cases) {
    g.session.gameType = c.gameType;
    g.input.cursorTop = 70;
    EXPECT_EQ(PlayerTwoKeyDown(g, Key::Down), c.taken) << static_cast<int>(c.gameType);
    EXPECT_EQ(g.input.cursorTop, c.topAfter) << static_cast<int>(c.gameType);
  }
}

// While paused the key is still taken, but the cursor stays at 75; once resumed, Right moves it to
// 115.
TEST_F(CursorKeysTest, PlayerTwosKeysAreTakenButDoNothingWhilePaused) {
  g.session.paused = 1;
  EXPECT_TRUE(PlayerTwoKeyDown(g, Key::Right));
  EXPECT_EQ(g.input.cursorLeft, 75);
  g.session.paused = 0;
  EXPECT_TRUE(PlayerTwoKeyDown(g, Key::Right));
  EXPECT_EQ(g.input.cursorLeft, 115);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"MoveCursor 115,70", "DrawMjCard"}));
}

// One state with no game in play. The name labels the generated test, and the three flags are
// copied into the game before any key is pressed.
struct NoGameCase {
  const char* name;
  bool gameRunning;
  bool gameOver;
  bool paused;
};

class KeysWithoutAGameTest : public CursorKeysTest, public ::testing::WithParamInterface<NoGameCase> {};

// In each of these states, local and partner keys change nothing. The grid, the first pick and the
// score stay as they were, and the left stays at originX + 81, Over's column 2, with no sound or
// call.
TEST_P(KeysWithoutAGameTest, TheOldBoardStaysAsItIs) {
  const NoGameCase c = GetParam();
  g.gameRunning = c.gameRunning;
  g.session.gameOver = c.gameOver;
  g.session.paused = c.paused;
  g.firstPick2 = Cell{1, 1};
  Over(2, 1);
  const BoardGrid before = g.board.grid;
  for (Key key : {Key::Choose, Key::Down, Key::Right}) Press(key);
  CursorKeyDown(g, Key::Choose, static_cast<int16_t>(g.board.originX + 85), 80, 1);
  EXPECT_TRUE(g.board.grid == before);
  EXPECT_EQ(g.firstPick2.value().c, 1);
  EXPECT_FALSE(g.secondPick2);
  EXPECT_EQ(g.score2(), 0);
  EXPECT_EQ(g.input.cursorLeft, static_cast<int16_t>(g.board.originX + 81));
  EXPECT_TRUE(world.sounds.empty());
  EXPECT_TRUE(world.calls.empty());
}

// Each case's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(States, KeysWithoutAGameTest,
                         ::testing::Values(NoGameCase{"AtTheTitle", false, true, false},
                                           NoGameCase{"GivenUpBeforeTheDriverEnds", true, true, false},
                                           NoGameCase{"Paused", true, false, true},
                                           NoGameCase{"PausedAtTheTitle", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parvek
