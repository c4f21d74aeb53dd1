// SPDX-License-Identifier: GPL-3.0-or-later
// Two endpoints play through the relay on loopback, each in its own thread:
// the same game as over a direct link, the relay passing every byte.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/net/link_commands.h"
#include "core/net/link_lifecycle.h"
#include "core/net/relay_hello.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/side_state.h"
#include "server/relay/relay_server.h"

namespace parvek {
namespace {

constexpr const char* kPartnerLeftText = "對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式.";

// Starts the relay on port 0 so the system picks a free one, discards its log lines, and gives
// that port to both endpoints before any game starts.
class RelayGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RelayLimits limits;
    std::string error;
    const auto port = relay.Start("127.0.0.1", 0, limits, [](std::string_view) {}, &error);
    ASSERT_TRUE(port) << error;
    for (Endpoint* side : {&host, &guest}) {
      // The port is captured by value, since the lambda runs on the endpoint's own thread.
      side->Call([port = *port](Game&, LoopbackWorld& world) { world.relayPort = port; });
    }
  }

  RelayServer relay;
  Endpoint host;
  Endpoint guest;
};

TEST_F(RelayGameTest, ALevelPlaysThroughTheRelayAndTheGuestLeaves) {
  ASSERT_TRUE(StartCoopGame(host, guest)) << StateOf(host) << StateOf(guest);
  const std::string code = host.Call([](Game&, LoopbackWorld& world) { return world.roomCode; });
  // Once the game has started, the room code the host holds must have the normal form.
  EXPECT_TRUE(NormalRoomCode(code)) << code;
  // Presses alternate, starting with the host, until the level is cleared.
  for (int turn = 0; StateOf(host).session.level == 0; ++turn) {
    Endpoint& presser = turn % 2 == 0 ? host : guest;
    ASSERT_TRUE(PlayPairTogether(presser, host, guest)) << "turn " << turn << StateOf(host) << StateOf(guest);
  }
  const SideState h = StateOf(host), g = StateOf(guest);
  EXPECT_EQ(g.session.level, 1);
  // The guest's own score is the host's partner score.
  EXPECT_EQ(g.score, h.score2);

  guest.Call([](Game& g, LoopbackWorld&) { QuitGameCommand(g); });
  ASSERT_TRUE(WaitUntil([&] {
    const SideState h = StateOf(host);
    return !StateOf(guest).gameRunning && h.session.gameType == GameType::Single && h.gameRunning;
  })) << StateOf(host) << StateOf(guest);
  // The host shows the partner-left box exactly once.
  EXPECT_EQ(BoxesWith(StateOf(host), kPartnerLeftText), 1);
}

// The closing of one side's connection must reach the other side through the relay alone.
TEST_F(RelayGameTest, ASideWhoseLinkEndsIsNoticedByTheOtherThroughTheRelay) {
  ASSERT_TRUE(StartCoopGame(host, guest)) << StateOf(host) << StateOf(guest);
  // The guest's connection ends without a word of the game's: the relay
  // closes the host's at once.
  guest.Call([](Game&, LoopbackWorld& world) { world.CloseLink(); });
  ASSERT_TRUE(WaitUntil([&] {
    const SideState h = StateOf(host);
    return h.session.gameType == GameType::Single && h.readyForPress;
  })) << StateOf(host);
  // Only the link-lost box appears, because a closed link is not a partner's leaving.
  EXPECT_EQ(StateOf(host).boxes, std::vector<std::string>{kLinkLostText});
  EXPECT_TRUE(TakesAPairAlone(host)) << StateOf(host);
}

}  // namespace
}  // namespace parvek
