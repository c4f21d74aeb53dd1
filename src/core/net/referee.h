// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host referees a pair both players take at once. Each machine removes a
// pair for its own player as soon as its own second press completes it; the
// partner's presses for the same pair then land on cells already emptied, so
// each machine has credited its own player. The host's account wins: when a
// guest's press completes, as the guest's own board showed it, a pair the
// host's player had just taken, the host sends its scores and the guest takes
// them. Nothing new goes on the wire.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/board/board.h"
#include "core/input/pointer_input.h"

namespace parvek {

struct Game;

struct RefereeState {
  struct TakenPair {
    Cell a, b;
    uint32_t tick;
  };
  // The pairs the host's player took that the guest may not have seen taken.
  std::vector<TakenPair> hostPairs;
  // The guest's first choice as the guest's own board shows it.
  std::optional<Cell> guestChoice;
};

// On the host in a network game: its own player has taken the pair of `first`
// and the cell under (x, y).
void NoteHostPair(Game& g, std::optional<Cell> first, float x, float y);

// On the host in a network game, before the guest's press at (x, y) is
// applied: true when it completes a pair the host's player took first.
bool GuestPressRaces(Game& g, PointerButton button, float x, float y);

// A board transfer carries the scores: pairs taken before it are settled.
void ForgetTakenPairs(Game& g);

}  // namespace parvek
