// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/coop_steps.h"

#include <thread>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/net/link_commands.h"
#include "core/session/menu_commands.h"
#include "harness/cell_centre.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/side_state.h"

namespace parvek {
namespace {

// Sends one primary pointer-down at the cell's centre through `world.deliver`, the same recording
// point the link and the dialog use. A pair is chosen by two such presses in a row.
void PressCell(Game& g, LoopbackWorld& world, int c, int r) {
  world.deliver({.kind = InputKind::PointerDown,
                 .button = PointerButton::Primary,
                 .x = CellCentreX(g, c),
                 .y = CellCentreY(g, r)});
}

}  // namespace

// The condition is checked before the clock, so a condition that already holds returns true even
// with a zero deadline. Between checks the caller sleeps 5 ms, so a wait can overrun the deadline
// by about one sleep.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool OpenCoopGame(Endpoint& host, Endpoint& guest, Difficulty difficulty) {
  // Posted rather than called: choosing the start item runs the game in the host's nested loops,
  // so a blocking Call would not return while the game lasts.
  host.Post([start = *StartItem(difficulty, GameType::NetworkCoop)](Game&, LoopbackWorld& p) {
    p.deliver({.kind = InputKind::MenuCommand, .menu = start});
  });
  // A nonzero relay port selects the room path. The host asks the relay for a room, and the guest
  // can only join once the host's `roomCode` has been filled in by the relay's answer.
  if (host.Call([](Game&, LoopbackWorld& p) { return p.relayPort != 0; })) {
    // Each call reads `roomCode` again in the host's thread, because it is set there when the link
    // reports the opened room.
    const auto code = [&host] { return host.Call([](Game&, LoopbackWorld& p) { return p.roomCode; }); };
    if (!WaitUntil([&] { return !code().empty(); })) return false;
    guest.Post([code = code()](Game&, LoopbackWorld& p) {
      p.roomCode = code;
      p.deliver({.kind = InputKind::MenuCommand, .menu = MenuId::NetJoin});
    });
    return true;
  }
  // Without a relay, the host's port is 0 until its dialog listens. The first nonzero port read is
  // handed to the guest as `hostPort`.
  const auto listening = [&host] { return host.Call([](Game&, LoopbackWorld& p) { return p.ListeningPort(); }); };
  if (!WaitUntil([&] { return listening() != 0; })) return false;
  guest.Post([port = listening()](Game&, LoopbackWorld& p) {
    p.hostPort = port;
    p.deliver({.kind = InputKind::MenuCommand, .menu = MenuId::NetJoin});
  });
  return true;
}

bool StartCoopGame(Endpoint& host, Endpoint& guest, std::chrono::milliseconds deadline, Difficulty difficulty) {
  return OpenCoopGame(host, guest, difficulty) && WaitUntil([&] { return Settled(StateOf(host), StateOf(guest)); }, deadline);
}

bool PressJoinablePair(Game& g, LoopbackWorld& world) {
  // The hint's pair is the one pressed; nothing is pressed when the board has no joinable pair.
  const auto pair = FindHintPair(g);
  if (!pair) return false;
  PressCell(g, world, pair->c1, pair->r1);
  PressCell(g, world, pair->c2, pair->r2);
  return true;
}

bool PressPairOn(Endpoint& side) {
  return side.Call([](Game& g, LoopbackWorld& world) { return PressJoinablePair(g, world); });
}

// With `inPlay`, the game is started before the cut is set, so the setup traffic cannot trigger
// it. Otherwise the cut is set first and can strike during the opening. Call blocks, so the cut is
// in place before the cutter sends anything.
bool PlayUpToCut(Endpoint& host, Endpoint& guest, Endpoint& cutter, const LoopbackWorld::Cut& cut, bool inPlay) {
  if (inPlay && !StartCoopGame(host, guest)) return false;
  cutter.Call([&cut](Game&, LoopbackWorld& world) { world.cut = cut; });
  return inPlay ? PressPairOn(cutter) : OpenCoopGame(host, guest);
}

bool PlayPairTogether(Endpoint& presser, Endpoint& host, Endpoint& guest, std::chrono::milliseconds deadline) {
  // Both values are read before the press. Clearing a board's last pair begins the next level, and
  // then `tilesLeft` is not simply two less. That is why a higher level also counts. For example,
  // 144 tiles before the press must become 142.
  const int16_t tilesBefore = StateOf(presser).session.tilesLeft;
  const int16_t levelBefore = StateOf(presser).session.level;
  if (!PressPairOn(presser)) return false;
  return WaitUntil(
      [&] {
        const SideState h = StateOf(host), g = StateOf(guest);
        return Settled(h, g) && (h.session.tilesLeft == tilesBefore - 2 || h.session.level > levelBefore) &&
               Agree(h, g);
      },
      deadline);
}

bool TakesAPairAlone(Endpoint& side) {
  // Only the side's own state is watched; once its game type is Single, its presses no longer need
  // the partner.
  if (!WaitUntil([&] {
        const SideState s = StateOf(side);
        return s.readyForPress && s.session.gameType == GameType::Single;
      }))
    return false;
  const int16_t tilesBefore = StateOf(side).session.tilesLeft;
  // For example, 20 tiles before the press must become 18 on this side.
  return PressPairOn(side) && WaitUntil([&] { return StateOf(side).session.tilesLeft == tilesBefore - 2; });
}

}  // namespace parvek
