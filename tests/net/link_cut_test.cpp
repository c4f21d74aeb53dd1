// SPDX-License-Identifier: GPL-3.0-or-later
// The link cut at every stage of a co-op game: at the hello, in the middle of
// a board transfer, in play. Each side ends network play exactly once, with a
// box, and plays on alone with a board of tiles.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/net/link_lifecycle.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/side_state.h"

namespace parvek {
namespace {

struct CutCase {
  const char* name;
  bool hostCuts;
  LoopbackWorld::Cut cut;
  bool inPlay;  // cut once the game is under way, at the cutting side's press
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class LinkCutTest : public ::testing::TestWithParam<CutCase> {
 protected:
  // Once `side` can take a press: a side still in network play finds the cut
  // at its next press, which is relayed; then a pair still resolves.
  void PlaysOnAlone(Endpoint& side) {
    ASSERT_TRUE(WaitUntil([&] { return StateOf(side).readyForPress; })) << StateOf(side);
    if (StateOf(side).session.gameType == GameType::NetworkCoop) {
      ASSERT_TRUE(PressPairOn(side));
    }
    ASSERT_TRUE(WaitUntil([&] {
      const SideState s = StateOf(side);
      return s.readyForPress && s.session.gameType == GameType::Single;
    })) << StateOf(side);
    const int16_t tilesBefore = StateOf(side).session.tilesLeft;
    ASSERT_TRUE(PressPairOn(side)) << StateOf(side);
    ASSERT_TRUE(WaitUntil([&] { return StateOf(side).session.tilesLeft == tilesBefore - 2; })) << StateOf(side);
    const SideState s = StateOf(side);
    EXPECT_TRUE(s.gameRunning);
    ASSERT_EQ(s.boxes.size(), 1u) << s;
    EXPECT_EQ(s.boxes[0], kLinkLostText);
  }

  Endpoint host;
  Endpoint guest;
};

TEST_P(LinkCutTest, EachSideFallsBackOnceAndPlaysOn) {
  const CutCase c = GetParam();
  ASSERT_TRUE(PlayUpToCut(host, guest, c.hostCuts ? host : guest, c.cut, c.inPlay)) << StateOf(host) << StateOf(guest);
  ASSERT_TRUE(WaitUntil([&] { return !StateOf(host).linkOpen && !StateOf(guest).linkOpen; }))
      << StateOf(host) << StateOf(guest);
  PlaysOnAlone(host);
  PlaysOnAlone(guest);
}

// Nobody presses: the side that cut finds it at its own send or wait, its
// partner by the socket's close.
TEST_P(LinkCutTest, BothSidesNoticeTheCutWithoutAPress) {
  const CutCase c = GetParam();
  ASSERT_TRUE(PlayUpToCut(host, guest, c.hostCuts ? host : guest, c.cut, c.inPlay)) << StateOf(host) << StateOf(guest);
  for (Endpoint* side : {&host, &guest}) {
    ASSERT_TRUE(TakesAPairAlone(*side)) << StateOf(host) << StateOf(guest);
    EXPECT_EQ(StateOf(*side).boxes, std::vector<std::string>{kLinkLostText}) << StateOf(*side);
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, LinkCutTest,
                         ::testing::Values(CutCase{"GuestAnswerToTheHello", false, {"Connection", true}, false},
                                           CutCase{"GuestRightAfterTheHello", false, {"Connection", false}, false},
                                           CutCase{"HostInTheBoardTransfer", true, {"DataSetMj,1,5,", true}, false},
                                           CutCase{"GuestPressInPlay", false, {"MouseDown", true}, true},
                                           CutCase{"HostPressInPlay", true, {"MouseDown", true}, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace parvek
