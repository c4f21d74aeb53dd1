// SPDX-License-Identifier: GPL-3.0-or-later
// The host referees a pair both players took at once: a guest's press that
// completes, on the guest's own board, the pair the host's player has just
// taken makes the host send its scores. Anything else sends nothing new.
#include "core/net/referee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "harness/cell_centre.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

struct Press {
  int c, r;
  PointerButton button = PointerButton::Primary;
};

struct RaceCase {
  const char* name;
  bool host;                  // the machine that sees the guest's presses
  uint32_t laterMs;           // how long after the host's pair they arrive
  std::vector<Press> guest;   // the guest's presses, as they arrive
  int scoresSent;
};
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

// An easy board with the sorted deal: (1,1) to (4,1) are group 0, so (1,1)
// and (2,1) pair, and so do (3,1) and (4,1).
class RefereeTest : public ::testing::TestWithParam<RaceCase> {
 protected:
  RefereeTest() : g(world) {
    SetupLevel(g);
    g.session.gameType = GameType::NetworkCoop;
    g.session.elapsedMs = 30000;  // past the lottery's window
  }
  void Local(int c, int r) { PointerDown(g, PointerButton::Primary, CellCentreX(g, c), CellCentreY(g, r), false); }
  void Partner(const Press& p) { PartnerPointerDown(g, p.button, CellCentreX(g, p.c), CellCentreY(g, p.r)); }
  int ScoresSent() const {
    return static_cast<int>(std::count_if(world.sent.begin(), world.sent.end(),
                                          [](const std::string& m) { return m.starts_with("sendScore,"); }));
  }

  TestWorld world;
  Game g;
};

TEST_P(RefereeTest, OnlyAGuestsPressCompletingThePairTheHostJustTookSendsTheScores) {
  const RaceCase c = GetParam();
  g.session.isHost = c.host;
  Local(1, 1);
  Local(2, 1);
  ASSERT_EQ(g.score(), 10);
  world.tick += c.laterMs;
  for (const Press& p : c.guest) Partner(p);
  EXPECT_EQ(ScoresSent(), c.scoresSent);
  if (c.scoresSent > 0) {
    EXPECT_EQ(world.sent.back(), "sendScore,10,0,,,*&^");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, RefereeTest,
    ::testing::Values(RaceCase{"TheSamePair", true, 300, {{1, 1}, {2, 1}}, 1},
                      RaceCase{"TheSamePairTheOtherWayRound", true, 300, {{2, 1}, {1, 1}}, 1},
                      RaceCase{"TheSamePairTwice", true, 300, {{1, 1}, {2, 1}, {1, 1}, {2, 1}}, 1},
                      RaceCase{"APairOfItsOwn", true, 300, {{3, 1}, {4, 1}}, 0},
                      RaceCase{"ATileThenTheSameTileAgain", true, 300, {{1, 1}, {1, 1}, {2, 1}}, 0},
                      RaceCase{"CancelledBetweenItsPresses", true, 300, {{1, 1}, {5, 5, PointerButton::Secondary}, {2, 1}}, 0},
                      RaceCase{"LongAfterTheHostsPair", true, 6000, {{1, 1}, {2, 1}}, 0},
                      RaceCase{"OnTheGuestsOwnMachine", false, 300, {{1, 1}, {2, 1}}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(RefereeTest, ABoardTransferSettlesThePairsTakenBeforeIt) {
  g.session.isHost = true;
  Local(1, 1);
  Local(2, 1);
  ForgetTakenPairs(g);
  Partner({1, 1});
  Partner({2, 1});
  EXPECT_EQ(ScoresSent(), 0);
}

}  // namespace
}  // namespace parvek
