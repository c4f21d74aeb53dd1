// The link cut at every stage of a co-op game: at the hello, in the middle of
// a board transfer, in play. Each side ends network play exactly once, with a
// box, and plays on alone with a board of tiles.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/game.h"
#include "core/net/send.h"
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
    if (StateOf(side).session.gameType == kNetworkCoop) {
      ASSERT_TRUE(PressPairOn(side));
    }
    ASSERT_TRUE(WaitUntil([&] {
      const SideState s = StateOf(side);
      return s.readyForPress && s.session.gameType == kSinglePlayer;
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
  Endpoint& cutter = c.hostCuts ? host : guest;
  const auto setCut = [&c](Game&, LoopbackWorld& world) { world.cut = c.cut; };
  if (c.inPlay) {
    ASSERT_TRUE(StartCoopGame(host, guest)) << StateOf(host) << StateOf(guest);
    cutter.Call(setCut);
    ASSERT_TRUE(PressPairOn(cutter));
  } else {
    cutter.Call(setCut);
    ASSERT_TRUE(OpenCoopGame(host, guest));
  }
  ASSERT_TRUE(WaitUntil([&] { return !StateOf(host).linkOpen && !StateOf(guest).linkOpen; }))
      << StateOf(host) << StateOf(guest);
  PlaysOnAlone(host);
  PlaysOnAlone(guest);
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
