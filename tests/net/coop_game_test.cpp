// SPDX-License-Identifier: GPL-3.0-or-later
// Two endpoints play one easy game over loopback, each in its own thread, as
// their players would: presses at the tiles' pixels, menu commands, quitting.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/input/held_input.h"
#include "core/net/link_commands.h"
#include "core/session/commands.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/side_state.h"

namespace parvek {
namespace {

constexpr const char* kPartnerLeftText = "對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.";

class CoopGameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartCoopGame(host, guest)) << StateOf(host) << StateOf(guest); }

  Endpoint host;
  Endpoint guest;
};

// Presses alternate, so the side that presses first leaves the last pair to
// the other: the guest's own pair ends the level, or the host's pair does and
// its next board follows at once.
class WholeLevelTest : public CoopGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeLevelTest, BothSidesClearAnEasyLevelTogether) {
  const bool hostFirst = GetParam();
  for (int turn = 0; StateOf(host).session.level == 0; ++turn) {
    Endpoint& presser = (turn % 2 == 0) == hostFirst ? host : guest;
    ASSERT_TRUE(PlayPairTogether(presser, host, guest)) << "turn " << turn << StateOf(host) << StateOf(guest);
  }
  const SideState h = StateOf(host), g = StateOf(guest);
  EXPECT_EQ(h.session.level, 1);
  EXPECT_EQ(g.session.level, 1);
  // Each side's own score is the other's partner score.
  EXPECT_EQ(g.score, h.score2);
  EXPECT_EQ(g.score2, h.score);

  guest.Call([](Game& g, LoopbackWorld&) { QuitGameCommand(g); });
  ASSERT_TRUE(WaitUntil([&] {
    const SideState h = StateOf(host);
    return !StateOf(guest).gameRunning && h.session.gameType == GameType::Single && h.gameRunning;
  })) << StateOf(host) << StateOf(guest);
  host.Call([](Game& g, LoopbackWorld&) { QuitGameCommand(g); });
  ASSERT_TRUE(WaitUntil([&] { return !StateOf(host).gameRunning; })) << StateOf(host);
  EXPECT_EQ(BoxesWith(StateOf(host), kPartnerLeftText), 1);
  EXPECT_EQ(StateOf(guest).boxes.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FirstPress, WholeLevelTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Host" : "Guest"; });

TEST_F(CoopGameTest, TheHostAnswersTheGuestsHintAndReshuffle) {
  const SideState start = StateOf(host);
  guest.Call([](Game& g, LoopbackWorld&) { RunInOrder(g, [&g] { HintCommand(g); }); });
  ASSERT_TRUE(WaitUntil([&] {
    const SideState h = StateOf(host), g = StateOf(guest);
    return h.session.hintsLeft == start.session.hintsLeft - 1 && g.session.hintsLeft == h.session.hintsLeft &&
           g.hint.has_value();
  })) << StateOf(host) << StateOf(guest);
  const SideState h = StateOf(host), g = StateOf(guest);
  EXPECT_EQ(g.hint, h.hint);

  guest.Call([](Game& g, LoopbackWorld&) { RunInOrder(g, [&g] { ReshuffleCommand(g); }); });
  ASSERT_TRUE(WaitUntil([&] {
    const SideState h = StateOf(host), g = StateOf(guest);
    return Settled(h, g) && h.session.livesLeft == start.session.livesLeft - 1 &&
           g.session.livesLeft == h.session.livesLeft && !SameBoard(h, start);
  })) << StateOf(host) << StateOf(guest);
  // The reshuffled board plays on both sides.
  const int16_t tilesBefore = StateOf(guest).session.tilesLeft;
  ASSERT_TRUE(PressPairOn(guest));
  EXPECT_TRUE(WaitUntil([&] {
    const SideState h = StateOf(host), g = StateOf(guest);
    return Settled(h, g) && h.session.tilesLeft == tilesBefore - 2;
  })) << StateOf(host) << StateOf(guest);
}

}  // namespace
}  // namespace parvek
