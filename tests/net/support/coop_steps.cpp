/*
 * Helpers that drive two endpoints from the test thread. OpenCoopGame posts the host's start,
 * polls until the host reports a listening port, then has the guest join that port. StartCoopGame
 * then waits until both sides are settled. Presses go through PressJoinablePair, which finds a
 * hint pair and presses each of its cells at the cell's centre.
 */
#include "net/support/coop_steps.h"

#include <thread>

#include "board/rules.h"
#include "game.h"
#include "input/pointer_input.h"
#include "net/link_commands.h"
#include "net/support/endpoint.h"
#include "net/support/loopback_port.h"
#include "net/support/side_state.h"
#include "support/cell_centre.h"

namespace parvek {
namespace {

void PressCell(Game& g, int c, int r) { PointerDown(g, 1, CellCentreX(g, c), CellCentreY(g, r), 0); }

}  // namespace

// Polls every 5 ms and returns false only once the deadline has passed with the condition still
// false.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool OpenCoopGame(Endpoint& host, Endpoint& guest) {
  host.Post([](Game& g, LoopbackPort&) { StartHostGame(g, 0); });
  const auto listening = [&host] { return host.Call([](Game&, LoopbackPort& p) { return p.ListeningPort(); }); };
  if (!WaitUntil([&] { return listening() != 0; })) return false;
  guest.Post([port = listening()](Game& g, LoopbackPort& p) {
    p.hostPort = port;
    StartGuestJoin(g);
  });
  return true;
}

bool StartCoopGame(Endpoint& host, Endpoint& guest) {
  return OpenCoopGame(host, guest) && WaitUntil([&] { return Settled(StateOf(host), StateOf(guest)); });
}

bool PressJoinablePair(Game& g) {
  const auto pair = FindHintPair(g);
  // When there is no joinable pair, nothing is pressed.
  if (!pair) return false;
  PressCell(g, pair->c1, pair->r1);
  PressCell(g, pair->c2, pair->r2);
  return true;
}

bool PressPairOn(Endpoint& side) {
  return side.Call([](Game& g, LoopbackPort&) { return PressJoinablePair(g); });
}

}  // namespace parvek
