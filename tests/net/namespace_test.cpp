// SPDX-License-Identifier: GPL-3.0-or-later
// Co-op over a real network that misbehaves: the two endpoints live in
// network namespaces of their own on one bridge, a LAN
// (tests/net/with_namespaces.sh makes them). A partner vanishes when an
// nftables rule drops every packet between the two, without a close; a level
// is played through a relay that delays every byte and a link that loses
// packets; a guest finds the host by its announcements and joins it.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/net/lan_hosts.h"
#include "core/net/link_commands.h"
#include "core/net/link_lifecycle.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/delay_relay.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/net_namespaces.h"
#include "harness/loopback/side_state.h"
#include "ui/net/lan_listener.h"

namespace parvek {
namespace {

using namespace std::chrono_literals;

// TCP's own time-outs notice the loss in seconds; this only ends a test that
// would otherwise wait for ever.
constexpr auto kNoticeDeadline = 30s;

class NamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto found = NamespacesFromEnvironment();
    if (!found) GTEST_SKIP() << "needs the namespaces of tests/net/with_namespaces.sh";
    ns = *found;
    ASSERT_TRUE(ClearRules(ns.host) && ClearRules(ns.guest));
    // A port of its own for every test: nothing waits for an earlier one.
    static quint16 nextPort = 18500;
    listenPort = nextPort++;
    host.emplace(ns.host);
    guest.emplace(ns.guest);
    host->Call([this](Game&, LoopbackWorld& world) { world.listenPort = listenPort; });
    guest->Call([this](Game&, LoopbackWorld& world) { world.hostAddress = ns.hostAddress; });
  }
  void TearDown() override {
    guest.reset();
    host.reset();
    if (!ns.host.empty()) {
      ClearRules(ns.host);
      ClearRules(ns.guest);
    }
  }

  NamespacePair ns;
  quint16 listenPort = 0;
  std::optional<Endpoint> host, guest;
};

struct VanishCase {
  const char* name;
  bool hostMarks;      // the side whose send marks the moment of the drop
  const char* prefix;  // that send
  bool inPlay;         // the moment is a press in play
  bool ruleAtHost;     // the namespace whose rule drops everything
  bool guestPlays;     // the guest had its hello and plays on alone
};
void PrintTo(const VanishCase& c, std::ostream* os) { *os << c.name; }

class VanishTest : public NamespaceTest, public ::testing::WithParamInterface<VanishCase> {
 protected:
  // A side that falls back: one box, single play on a board it can press.
  bool FellBack(Endpoint& side) {
    const SideState s = StateOf(side);
    return s.session.gameType == GameType::Single && s.readyForPress && !s.boxes.empty();
  }
};

TEST_P(VanishTest, BothSidesNoticeAndPlayOnAlone) {
  const VanishCase c = GetParam();
  const std::string ruleNs = c.ruleAtHost ? ns.host : ns.guest;
  std::atomic<bool> vanished = false, dropped = false;
  const LoopbackWorld::Cut cut{c.prefix, true, [&] {
                                dropped = DropEverything(ruleNs);
                                vanished = true;
                              }};
  ASSERT_TRUE(PlayUpToCut(*host, *guest, c.hostMarks ? *host : *guest, cut, c.inPlay)) << StateOf(*host) << StateOf(*guest);
  ASSERT_TRUE(WaitUntil([&] { return vanished.load(); })) << StateOf(*host) << StateOf(*guest);
  ASSERT_TRUE(dropped) << "nft refused the rule";

  // Nobody presses from here on: each side notices by itself.
  ASSERT_TRUE(WaitUntil([&] { return FellBack(*host); }, kNoticeDeadline)) << StateOf(*host);
  if (c.guestPlays) {
    ASSERT_TRUE(WaitUntil([&] { return FellBack(*guest); }, kNoticeDeadline)) << StateOf(*guest);
  } else {
    // Still in its dialog: it has no game to fall back from.
    ASSERT_TRUE(WaitUntil([&] { return !StateOf(*guest).linkOpen; }, kNoticeDeadline)) << StateOf(*guest);
    EXPECT_FALSE(StateOf(*guest).gameRunning);
  }

  const std::vector<std::string> oneLoss{kLinkLostText};
  EXPECT_EQ(StateOf(*host).boxes, oneLoss);
  EXPECT_EQ(StateOf(*guest).boxes, c.guestPlays ? oneLoss : std::vector<std::string>{});
  EXPECT_TRUE(TakesAPairAlone(*host)) << StateOf(*host);
  if (c.guestPlays) {
    EXPECT_TRUE(TakesAPairAlone(*guest)) << StateOf(*guest);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, VanishTest,
    ::testing::Values(VanishCase{"HostsDialogAfterTheKnockHostVanishes", true, "sendDiff", false, true, false},
                      VanishCase{"HostsDialogAfterTheKnockGuestVanishes", true, "sendDiff", false, false, false},
                      VanishCase{"TransferHostVanishes", true, "DataSetMj,1,5,", false, true, true},
                      VanishCase{"TransferGuestVanishes", true, "DataSetMj,1,5,", false, false, true},
                      VanishCase{"PlayHostVanishes", true, "MouseDown", true, true, true},
                      VanishCase{"PlayGuestVanishes", false, "MouseDown", true, false, true},
                      VanishCase{"GuestWaitingForABoardHostVanishes", true, "sendScore", false, true, true},
                      VanishCase{"GuestWaitingForABoardGuestVanishes", true, "sendScore", false, false, true}),
    [](const auto& info) { return info.param.name; });

// Every byte held 200 ms each way by a relay in the guest's namespace, and 2%
// of the packets between the namespaces lost: a whole level, presses
// alternating, each side's pointer moving before its press. After every pair
// both sides agree; the partner's cursor shows its last move.
TEST_F(NamespaceTest, ALevelPlaysThroughASlowLossyLink) {
  DelayRelay relay(ns.guest, listenPort, ns.hostAddress, listenPort, 200ms);
  ASSERT_TRUE(relay.Listening());
  guest->Call([](Game&, LoopbackWorld& world) { world.hostAddress = "127.0.0.1"; });
  ASSERT_TRUE(LosePercent(ns.host, 2));
  ASSERT_TRUE(StartCoopGame(*host, *guest, 60s)) << StateOf(*host) << StateOf(*guest);

  int moves = 0;
  for (int turn = 0; StateOf(*host).session.level == 0; ++turn) {
    Endpoint& presser = turn % 2 == 0 ? *host : *guest;
    Endpoint& partner = turn % 2 == 0 ? *guest : *host;
    const int16_t left = static_cast<int16_t>(100 + turn), top = static_cast<int16_t>(200 + turn);
    presser.Call([&](Game& g, LoopbackWorld&) {
      for (int i = 20; i >= 0; --i) PointerMove(g, {.primary = true}, left + i, top - kBoardSurfaceTop + i, false);
    });
    moves += 21;
    ASSERT_TRUE(PlayPairTogether(presser, *host, *guest)) << "turn " << turn << StateOf(*host) << StateOf(*guest);
    const auto cursor = partner.Call([](Game& g, LoopbackWorld&) { return std::pair(g.input.cursorLeft, g.input.cursorTop); });
    EXPECT_EQ(cursor, std::pair(left, top)) << "turn " << turn;
  }
  const auto shown = [](Endpoint& side) {
    return side.Call([](Game&, LoopbackWorld& world) { return world.cursorMoves.size(); });
  };
  std::printf("  %d pointer moves sent, %zu shown\n", moves, shown(*host) + shown(*guest));
  EXPECT_EQ(StateOf(*guest).session.level, 1);
}

// The guest's list holds the host, found by its broadcast on the LAN, with its
// name, difficulty and port; joining the entry starts the game; the host falls
// silent once it has, and the entry ages out of the list.
TEST_F(NamespaceTest, TheGuestFindsTheHostOnTheLanAndJoinsIt) {
  host->Call([](Game& g, LoopbackWorld& world) {
    g.player1.name = "小明";
    world.announceOnLan = true;
  });
  guest->Call([](Game&, LoopbackWorld& world) { world.lanListener = std::make_unique<LanListener>(); });
  ASSERT_TRUE(guest->Call([](Game&, LoopbackWorld& world) { return world.lanListener->listening(); }));
  const auto heard = [this] {
    return guest->Call([](Game&, LoopbackWorld& world) { return world.lanListener->hosts().hosts(); });
  };
  EXPECT_TRUE(heard().empty());

  host->Post([](Game& g, LoopbackWorld&) { StartHostGame(g, Difficulty::Normal); });
  ASSERT_TRUE(WaitUntil([&] { return !heard().empty(); })) << StateOf(*host);
  const std::vector<LanHost> hosts = heard();
  ASSERT_EQ(hosts.size(), 1u);
  EXPECT_EQ(hosts[0].address, ns.hostAddress);
  EXPECT_EQ(hosts[0].announcement, (LanAnnouncement{"小明", Difficulty::Normal, listenPort}));

  guest->Post([entry = hosts[0]](Game& g, LoopbackWorld& world) {
    world.hostAddress = entry.address;
    world.hostPort = entry.announcement.port;
    StartGuestJoin(g);
  });
  ASSERT_TRUE(WaitUntil([&] { return Settled(StateOf(*host), StateOf(*guest)); })) << StateOf(*host) << StateOf(*guest);
  EXPECT_EQ(StateOf(*guest).session.difficulty, Difficulty::Normal);
  EXPECT_TRUE(WaitUntil([&] { return heard().empty(); })) << "the host still announces itself in play";
}

}  // namespace
}  // namespace parvek
