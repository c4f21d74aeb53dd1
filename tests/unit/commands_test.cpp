// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/commands.h"

#include <gtest/gtest.h>

#include "harness/board_script.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// Two pairs: face 03 at columns 1 and 2 of row 1, and face 04 at columns 5 and 9 of row 4. A hint
// finds the column-1 pair first.
constexpr const char* kTwoPairs = R"(
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. 03 03 .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. 04 .. .. .. 04 .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. ..
)";

class CommandsTest : public GameFixture {
 protected:
  // Every test starts on that grid with one hint and two lives, so the counts it checks are easy
  // to trace.
  CommandsTest() {
    LoadGridText(g, kTwoPairs);
    g.session.hintsLeft = 1;
    g.session.livesLeft = 2;
  }
};

// The last hint is spent, so the caption reads 0 and the menu item is disabled. A further call
// plays no sound and leaves the count at 0.
TEST_F(CommandsTest, TheLastHintMarksAPairAndDisablesTheCommand) {
  HintCommand(g);
  EXPECT_EQ(g.hintPair.value().c1, 1);
  EXPECT_EQ(g.hintPair.value().c2, 2);
  EXPECT_EQ(g.session.hintsLeft, 0);
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示:剩 0 次");
  EXPECT_FALSE(g.menus[MenuId::Hint].enabled);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::Hint});
  EXPECT_EQ(world.calls.back(), "DrawMjCard");
  HintCommand(g);  // none left: nothing more is marked
  EXPECT_EQ(g.session.hintsLeft, 0);
  EXPECT_EQ(world.sounds.size(), 1u);
}

// With three hints, the first marks the column-1 pair, the second moves on to the column-5 pair,
// and the third comes back to column 1. Each call costs one hint, so the count falls from 3 to 0.
TEST_F(CommandsTest, ASecondHintMarksAnotherPairAndIsSpentEitherWay) {
  g.session.hintsLeft = 3;
  HintCommand(g);
  HintCommand(g);
  EXPECT_EQ(g.hintPair.value().c1, 5);
  HintCommand(g);
  EXPECT_EQ(g.hintPair.value().c1, 1);
  EXPECT_EQ(g.session.hintsLeft, 0);
}

TEST_F(CommandsTest, NetworkHintsAreDecidedByTheHost) {
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = true;
  g.session.hintsLeft = 2;
  HintCommand(g);
  // The host decides a hint at once: it sends the pair's cells as 1,1,2,1 after the leading 2 and
  // lowers its own count from 2 to 1.
  EXPECT_EQ(world.sent, std::vector<std::string>{"Tip,2,1,1,2,1*&^"});
  EXPECT_EQ(g.session.hintsLeft, 1);

  g.session.isHost = false;
  g.hintPair.reset();
  HintCommand(g);
  EXPECT_EQ(world.sent.back(), "Tip,1,1,1,2,1*&^");
  EXPECT_EQ(g.session.hintsLeft, 1);              // restored until the host answers
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示:剩 0 次");  // the caption keeps the lowered count
  EXPECT_FALSE(g.hintPair);

  g.session.isHost = true;
  g.session.hintsLeft = 0;
  world.sent.clear();
  HintCommand(g);  // a guest's request with no hints left on the host
  EXPECT_TRUE(world.sent.empty());
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示:剩 0 次");
}

// With two lives, a reshuffle leaves one. At zero lives it ends the game with a single box
// instead.
TEST_F(CommandsTest, AReshuffleCostsALifeAndEndsTheGameWithoutOne) {
  ReshuffleCommand(g);
  EXPECT_EQ(g.session.livesLeft, 1);
  EXPECT_FALSE(g.session.gameOver);
  g.session.livesLeft = 0;
  ReshuffleCommand(g);
  EXPECT_TRUE(g.session.gameOver);
  ASSERT_EQ(world.boxes.size(), 1u);
  // The game ends because a reshuffle was asked for without a life.
  EXPECT_EQ(world.boxes[0].text, "沒有生命可以重新洗牌，遊戲結束。");
}

TEST_F(CommandsTest, NetworkReshufflesAreDecidedByTheHost) {
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = false;
  ReshuffleCommand(g);
  // A guest only sends the request with a leading 1 and keeps its two lives. A host sends its
  // answer with a leading 2, then the whole 238-message board, and pays a life.
  EXPECT_EQ(world.sent, std::vector<std::string>{"Reflesh,1,,,*&^"});
  EXPECT_EQ(g.session.livesLeft, 2);

  world.sent.clear();
  g.session.isHost = true;
  ReshuffleCommand(g);
  ASSERT_EQ(world.sent.size(), 1u + 238u);
  EXPECT_EQ(world.sent[0], "Reflesh,2,,,*&^");
  EXPECT_EQ(world.sent[1].rfind("sendDiff,", 0), 0u);
  EXPECT_EQ(g.session.livesLeft, 1);
}

// Pausing disables the board and shows the pause screen, and resuming enables and redraws it. Each
// toggle rings the doorbell, and the tiles underneath are left untouched.
TEST_F(CommandsTest, PauseAndResume) {
  const BoardGrid before = g.board.grid;
  PauseCommand(g);
  EXPECT_TRUE(g.session.paused);
  EXPECT_EQ(g.menus[MenuId::Pause].caption, "取消暫停(&P)");
  PauseCommand(g);
  EXPECT_FALSE(g.session.paused);
  EXPECT_EQ(g.menus[MenuId::Pause].caption, "暫停(&P)");
  EXPECT_EQ(world.calls, (std::vector<std::string>{"DisableBoard", "ShowPauseScreen", "EnableBoard", "DrawMjCard"}));
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::Doorbell, Effect::Doorbell}));
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(g.board.grid[c][r].present, before[c][r].present);
}

// The captions are set against the session state here, yet each call still toggles the paused flag
// and makes the same calls as a normal pause and resume.
TEST_F(CommandsTest, PauseFollowsTheSessionWhateverTheCaptionSays) {
  g.menus[MenuId::Pause].caption = "取消暫停(&P)";
  PauseCommand(g);
  EXPECT_EQ(g.session.paused, 1);
  g.menus[MenuId::Pause].caption = "暫停(&P)";
  PauseCommand(g);
  EXPECT_EQ(g.session.paused, 0);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"DisableBoard", "ShowPauseScreen", "EnableBoard", "DrawMjCard"}));
}

// In a co-op game the command leaves the game running, disables the Pause item and plays no sound.
TEST_F(CommandsTest, NetworkGamesCannotBePaused) {
  g.session.gameType = GameType::NetworkCoop;
  PauseCommand(g);
  EXPECT_FALSE(g.session.paused);
  EXPECT_FALSE(g.menus[MenuId::Pause].enabled);
  EXPECT_TRUE(world.sounds.empty());
}

}  // namespace
}  // namespace parvek
