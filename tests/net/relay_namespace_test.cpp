// SPDX-License-Identifier: GPL-3.0-or-later
// Co-op through the relay between two homes that cannot take a connection:
// each behind its own router that masquerades it, the relay in a public
// namespace (tests/net/with_namespaces.sh makes them). A whole level is played
// with both sides agreeing after every pair; a home whose link is cut is
// noticed by the other side through the relay's close.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "core/game.h"
#include "core/net/link_lifecycle.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/net_namespaces.h"
#include "harness/loopback/side_state.h"
#include "server/relay/relay_server.h"

namespace parvek {
namespace {

using namespace std::chrono_literals;

class RelayNamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto found = NatHomesFromEnvironment();
    if (!found) GTEST_SKIP() << "needs the homes of tests/net/with_namespaces.sh";
    homes = *found;
    ASSERT_TRUE(ClearRules(homes.homeA) && ClearRules(homes.homeB));
    // The relay's listening socket is made in the public namespace; the
    // connections it takes live there with it.
    std::optional<uint16_t> port;
    std::string error;
    std::thread inPublic([&] {
      if (EnterNamespace(homes.publicNs)) port = relay.Start("", 0, RelayLimits{}, [](std::string_view) {}, &error);
    });
    inPublic.join();
    ASSERT_TRUE(port) << "no relay in the public namespace: " << error;
    host.emplace(homes.homeA);
    guest.emplace(homes.homeB);
    for (Endpoint* side : {&*host, &*guest}) {
      side->Call([&](Game&, LoopbackWorld& world) {
        world.relayAddress = homes.publicAddress;
        world.relayPort = *port;
      });
    }
  }
  void TearDown() override {
    guest.reset();
    host.reset();
    if (!homes.homeA.empty()) {
      ClearRules(homes.homeA);
      ClearRules(homes.homeB);
    }
  }

  NatHomes homes;
  RelayServer relay;
  std::optional<Endpoint> host, guest;
};

TEST_F(RelayNamespaceTest, ALevelPlaysBetweenTwoHomesThroughTheRelay) {
  ASSERT_TRUE(StartCoopGame(*host, *guest)) << StateOf(*host) << StateOf(*guest);
  for (int turn = 0; StateOf(*host).session.level == 0; ++turn) {
    Endpoint& presser = turn % 2 == 0 ? *host : *guest;
    ASSERT_TRUE(PlayPairTogether(presser, *host, *guest)) << "turn " << turn << StateOf(*host) << StateOf(*guest);
  }
  EXPECT_EQ(StateOf(*guest).session.level, 1);
}

TEST_F(RelayNamespaceTest, AHomeCutOffMidLevelIsNoticedByTheOther) {
  ASSERT_TRUE(StartCoopGame(*host, *guest)) << StateOf(*host) << StateOf(*guest);
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_TRUE(PlayPairTogether(turn % 2 == 0 ? *host : *guest, *host, *guest)) << StateOf(*host) << StateOf(*guest);
  }
  // The guest's home loses its link without a word: only the relay's
  // keepalive finds it, and its close tells the host.
  const auto cut = std::chrono::steady_clock::now();
  ASSERT_TRUE(DropEverything(homes.homeB));
  // A generous deadline only ends a test that would otherwise wait for ever.
  ASSERT_TRUE(WaitUntil(
      [&] {
        const SideState h = StateOf(*host);
        return h.session.gameType == GameType::Single && h.readyForPress;
      },
      30s))
      << StateOf(*host);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - cut).count();
  std::printf("  the host noticed the cut home after %.1f s\n", seconds);
  EXPECT_EQ(StateOf(*host).boxes, std::vector<std::string>{kLinkLostText});
  EXPECT_TRUE(TakesAPairAlone(*host)) << StateOf(*host);
  // The cut side finds out by itself too.
  EXPECT_TRUE(WaitUntil([&] { return StateOf(*guest).session.gameType == GameType::Single; }, 30s)) << StateOf(*guest);
}

}  // namespace
}  // namespace parvek
