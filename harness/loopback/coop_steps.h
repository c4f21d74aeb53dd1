#pragma once
// The steps of a co-op game between two endpoints, as their players take them.
#include <chrono>
#include <functional>

namespace parvek {

struct Game;
class Endpoint;

// Polls `condition` until it holds; false when `deadline` passes first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = std::chrono::seconds(20));

// The host starts an easy network game and listens; once it does, the guest
// joins it. Returns false when the host never listened.
bool OpenCoopGame(Endpoint& host, Endpoint& guest);
// OpenCoopGame, then waits until both hold the first board and can play.
bool StartCoopGame(Endpoint& host, Endpoint& guest);

// In the side's thread: presses the first joinable pair at its cells'
// centres, as the player would; false when the board holds none.
bool PressJoinablePair(Game& g);
// PressJoinablePair in the side's thread.
bool PressPairOn(Endpoint& side);

}  // namespace parvek
