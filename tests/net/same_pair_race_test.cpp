// SPDX-License-Identifier: GPL-3.0-or-later
// Both players press the same pair in the same moment, over and over. Each
// machine takes the pair for its own player first; the host referees, and
// after every race both screens show the same scores on the same board.
#include <gtest/gtest.h>

#include <latch>
#include <memory>

#include "core/game.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/side_state.h"

namespace parvek {
namespace {

constexpr int kRaces = 20;

TEST(SamePairRace, ScoresAgreeAfterEveryRace) {
  Endpoint host, guest;
  ASSERT_TRUE(StartCoopGame(host, guest)) << StateOf(host) << StateOf(guest);
  for (int race = 0; race < kRaces; ++race) {
    const int16_t tilesBefore = StateOf(host).session.tilesLeft;
    // Both threads wait for each other, then press the first joinable pair of
    // their equal boards: the same pair, within microseconds.
    auto start = std::make_shared<std::latch>(2);
    for (Endpoint* side : {&host, &guest}) {
      side->Post([start](Game& g, LoopbackWorld& world) {
        start->arrive_and_wait();
        PressJoinablePair(g, world);
      });
    }
    ASSERT_TRUE(WaitUntil([&] {
      const SideState h = StateOf(host), g = StateOf(guest);
      return Settled(h, g) && h.session.tilesLeft == tilesBefore - 2 && Agree(h, g);
    })) << "race " << race << StateOf(host) << StateOf(guest);
  }
}

}  // namespace
}  // namespace parvek
