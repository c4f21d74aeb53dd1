#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

class CursorKeysTest : public ::testing::Test {
 protected:
  explicit CursorKeysTest(const char* difficulty = "easy") : g(world) {
    g.session.difficulty = difficulty;
    g.session.gameType = kTwoPlayersLocal;
    g.gameRunning = true;
    SetupLevel(g);
    g.soundOn = true;
    g.session.elapsedMs = 30000;
    world.calls.clear();
  }
  // A key as the window sends it: at the board point under the cursor.
  void Key(int16_t code) {
    CursorKeyDown(g, code, g.input.cursorLeft, static_cast<int16_t>(g.input.cursorTop - kBoardSurfaceTop), 0);
  }
  // The cursor's positions after each key.
  std::vector<std::string> Walk(std::initializer_list<int16_t> keys) {
    std::vector<std::string> at;
    for (int16_t k : keys) {
      Key(k);
      at.push_back(std::to_string(g.input.cursorLeft) + "," + std::to_string(g.input.cursorTop));
    }
    return at;
  }
  // Puts the cursor's corner over a cell's slot.
  void Over(int c, int r) {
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

TEST_F(HardBoardCursorTest, ArrowsStepByCellsWithinFixedLimits) {
  EXPECT_EQ(Walk({kKeyLeft, kKeyRight, kKeyUp}), (std::vector<std::string>{"75,70", "115,70", "115,120"}));
  std::vector<std::string> down = Walk({kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown,
                                        kKeyDown, kKeyDown, kKeyDown});
  EXPECT_EQ(down, (std::vector<std::string>{"115,170", "115,220", "115,270", "115,320", "115,370", "115,420",
                                            "115,470", "115,520", "115,529", "115,529"}));
  EXPECT_EQ(Walk({kKeyUp, kKeyUp}), (std::vector<std::string>{"115,479", "115,429"}));
  for (int i = 0; i < 20; ++i) Key(kKeyRight);
  EXPECT_EQ(g.input.cursorLeft, 675);
  g.input.cursorTop = 160;
  EXPECT_EQ(Walk({kKeyUp}), std::vector<std::string>{"675,120"});
  // Each arrow moves the picture and redraws the board.
  world.calls.clear();
  Key(kKeyLeft);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"MoveCursor 635,120", "DrawMjCard"}));
}

TEST_F(CursorKeysTest, OtherKeysDoNothing) {
  for (int16_t code : {0, 13, 27, 65, 41, 36}) Key(code);
  EXPECT_TRUE(world.calls.empty());
  EXPECT_EQ(g.input.cursorLeft, 75);
  EXPECT_EQ(g.input.cursorTop, 70);
}

TEST_F(CursorKeysTest, OnAnEasyBoardTheOuterPositionsAreOffTheBoardOrOnTheRing) {
  Key(kKeyUp);  // 75,120: left of the board
  Key(kKeySpace);
  EXPECT_TRUE(world.sounds.empty());
  Key(kKeyRight);  // 115,120: the ring column, which cancels even with nothing chosen
  Key(kKeySpace);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::ChoiceDropped});
  for (int i = 0; i < 7; ++i) Key(kKeyDown);
  EXPECT_EQ(g.input.cursorTop, 529);  // below the board
}

TEST_F(CursorKeysTest, ChooseKeyChoosesCancelsAndCompletesPairs) {
  Over(1, 1);
  Key(kKeySpace);
  EXPECT_EQ(g.firstPick2.x, 1);
  Key(kKeySpace);  // the same tile: cleared without a sound
  EXPECT_EQ(g.firstPick2.x, -1);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::FirstChoice});

  Key(kKeySpace);
  Over(2, 1);
  Key(kKeySpace);
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_EQ(g.score2(), 10);
  EXPECT_EQ(g.score(), 0);

  // The emptied cell cancels a choice, with the cancel sound.
  Over(3, 1);
  Key(kKeySpace);
  Over(1, 1);
  Key(kKeySpace);
  EXPECT_EQ(g.firstPick2.x, -1);
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::FirstChoice, Effect::Match,
                                               Effect::FirstChoice, Effect::ChoiceDropped}));
  EXPECT_TRUE(world.sent.empty());
}

TEST_F(CursorKeysTest, AFinishedPairOnHoldIsCancelledByTheChooseKey) {
  g.firstPick2 = {1, 1};
  g.secondPick2 = {2, 1};
  Over(7, 3);
  Key(kKeySpace);
  EXPECT_EQ(g.firstPick2.x, -1);
  EXPECT_EQ(g.secondPick2.x, -1);
  EXPECT_TRUE(g.board.grid[1][1].present);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::ChoiceDropped});
}

TEST_F(CursorKeysTest, KeysFromThePartnerActTheSameAndSendNothing) {
  g.session.gameType = kNetworkCoop;
  CursorKeyDown(g, kKeyDown, 0, 0, 1);
  CursorKeyDown(g, kKeySpace, static_cast<int16_t>(g.board.originX + 45), 80, 1);
  EXPECT_EQ(g.input.cursorTop, 120);
  EXPECT_EQ(g.firstPick2.x, 1);
  EXPECT_TRUE(world.sent.empty());
}

TEST_F(CursorKeysTest, OnlyATwoPlayerGameOnThisMachineTakesTheKeyboard) {
  const struct {
    int16_t gameType;
    bool taken;
    int16_t topAfter;
  } cases[] = {{kSinglePlayer, false, 70}, {kTwoPlayersLocal, true, 120}, {kNetworkCoop, false, 70}};
  for (const auto& c : cases) {
    g.session.gameType = c.gameType;
    g.input.cursorTop = 70;
    EXPECT_EQ(PlayerTwoKeyDown(g, kKeyDown), c.taken) << c.gameType;
    EXPECT_EQ(g.input.cursorTop, c.topAfter) << c.gameType;
  }
}

TEST_F(CursorKeysTest, PlayerTwosKeysAreTakenButDoNothingWhilePaused) {
  g.session.paused = 1;
  EXPECT_TRUE(PlayerTwoKeyDown(g, kKeyRight));
  EXPECT_EQ(g.input.cursorLeft, 75);
  g.session.paused = 0;
  EXPECT_TRUE(PlayerTwoKeyDown(g, kKeyRight));
  EXPECT_EQ(g.input.cursorLeft, 115);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"MoveCursor 115,70", "DrawMjCard"}));
}

struct NoGameCase {
  const char* name;
  bool gameRunning;
  bool gameOver;
  bool paused;
};

class KeysWithoutAGameTest : public CursorKeysTest, public ::testing::WithParamInterface<NoGameCase> {};

TEST_P(KeysWithoutAGameTest, TheOldBoardStaysAsItIs) {
  const NoGameCase c = GetParam();
  g.gameRunning = c.gameRunning;
  g.session.gameOver = c.gameOver;
  g.session.paused = c.paused;
  g.firstPick2 = {1, 1};
  Over(2, 1);
  const BoardGrid before = g.board.grid;
  for (int16_t code : {kKeySpace, kKeyDown, kKeyRight}) Key(code);
  CursorKeyDown(g, kKeySpace, static_cast<int16_t>(g.board.originX + 85), 80, 1);
  EXPECT_TRUE(g.board.grid == before);
  EXPECT_EQ(g.firstPick2.x, 1);
  EXPECT_EQ(g.secondPick2.x, -1);
  EXPECT_EQ(g.score2(), 0);
  EXPECT_EQ(g.input.cursorLeft, static_cast<int16_t>(g.board.originX + 81));
  EXPECT_TRUE(world.sounds.empty());
  EXPECT_TRUE(world.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(States, KeysWithoutAGameTest,
                         ::testing::Values(NoGameCase{"AtTheTitle", false, true, false},
                                           NoGameCase{"GivenUpBeforeTheDriverEnds", true, true, false},
                                           NoGameCase{"Paused", true, false, true},
                                           NoGameCase{"PausedAtTheTitle", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parvek
