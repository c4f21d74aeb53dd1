// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/coop_replays.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"

namespace parvek {
namespace {

size_t ReplaysKept(Endpoint& side) {
  return side.Call([](Game&, LoopbackWorld& world) { return world.replays.size(); });
}

// Gives up from the menu, answering yes, and waits until the side has kept
// its game's replay.
bool GiveUp(Endpoint& side) {
  side.Call([](Game&, LoopbackWorld& world) {
    world.answers.push_back(true);
    world.deliver({.kind = InputKind::MenuCommand, .menu = MenuId::QuitGame});
  });
  return WaitUntil([&] { return ReplaysKept(side) == 1 && !StateOf(side).gameRunning; });
}

CoopSide Kept(Endpoint& side) {
  return {side.Call([](Game&, LoopbackWorld& world) { return world.replays.front(); }), StateOf(side)};
}

CoopGame Play() {
  Endpoint host, guest;
  CoopGame game;
  // Not the difficulty a fresh game has: a replay must carry the host's.
  if (!StartCoopGame(host, guest, std::chrono::seconds(20), Difficulty::Normal)) {
    ADD_FAILURE() << "no co-op game" << StateOf(host) << StateOf(guest);
    return game;
  }
  for (int turn = 0; StateOf(host).session.level == 0; ++turn) {
    if (!PlayPairTogether(turn % 2 == 0 ? guest : host, host, guest)) {
      ADD_FAILURE() << "turn " << turn << StateOf(host) << StateOf(guest);
      return game;
    }
  }
  // A pair of the next level's board, the guest's.
  if (!PlayPairTogether(guest, host, guest)) {
    ADD_FAILURE() << "the next level" << StateOf(host) << StateOf(guest);
    return game;
  }
  if (!GiveUp(guest)) ADD_FAILURE() << "the guest kept no replay" << StateOf(guest);
  if (!TakesAPairAlone(host) || !GiveUp(host)) ADD_FAILURE() << "the host kept no replay" << StateOf(host);
  if (ReplaysKept(host) == 1) game.host = Kept(host);
  if (ReplaysKept(guest) == 1) game.guest = Kept(guest);
  return game;
}

}  // namespace

const CoopGame& ACoopGame() {
  static const CoopGame game = Play();
  return game;
}

}  // namespace parvek
