// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a co-op game between two endpoints, as their players take them.
#include <chrono>
#include <functional>

#include "core/session/vocabulary.h"
#include "harness/loopback/loopback_world.h"

namespace parvek {

struct Game;
class Endpoint;

// Polls `condition` until it holds; false when `deadline` passes first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = std::chrono::seconds(20));

// The host chooses a network game of `difficulty` from the menu and listens (or, with a relay set,
// opens a room there); once it does, the guest joins it (or the room).
// Returns false when the host never listened.
bool OpenCoopGame(Endpoint& host, Endpoint& guest, Difficulty difficulty = Difficulty::Easy);
// OpenCoopGame, then waits until both hold the first board and can play.
bool StartCoopGame(Endpoint& host, Endpoint& guest, std::chrono::milliseconds deadline = std::chrono::seconds(20),
                   Difficulty difficulty = Difficulty::Easy);

// In the side's thread: presses the first joinable pair at its cells'
// centres, as the player would (through the side's recording point); false
// when the board holds none.
bool PressJoinablePair(Game& g, LoopbackWorld& world);
// PressJoinablePair in the side's thread.
bool PressPairOn(Endpoint& side);

// Sets `cut` on `cutter`, then plays up to it: from the opening of a game,
// or, `inPlay`, once the game is under way and the cutter presses a pair.
// False when the game could not be set up.
bool PlayUpToCut(Endpoint& host, Endpoint& guest, Endpoint& cutter, const LoopbackWorld::Cut& cut, bool inPlay);

// `presser` takes a pair; then waits until both sides agree again: the same
// board, lives, hints and scores, the pair gone or the next level begun.
bool PlayPairTogether(Endpoint& presser, Endpoint& host, Endpoint& guest,
                      std::chrono::milliseconds deadline = std::chrono::seconds(20));

// Once `side` plays alone on a board it can press, it takes a pair there.
bool TakesAPairAlone(Endpoint& side);

}  // namespace parvek
