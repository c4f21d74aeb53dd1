// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/referee.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/input/cell_under_point.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// A guest's press can race a pair of the host's only while the host's presses
// for it are still on their way to the guest: well within this time, even on
// a slow link that retransmits. The link is given up after a few seconds
// without acknowledgement anyway.
constexpr uint32_t kRaceWindowMs = 5000;
// More pairs than a player takes within that window.
constexpr size_t kMostPairsKept = 16;

bool Refereeing(const Game& g) { return g.session.gameType == GameType::NetworkCoop && g.session.isHost; }

void ForgetOldPairs(Game& g) {
  const uint32_t now = g.clock.TickCount();
  std::erase_if(g.net.referee.hostPairs,
                [now](const RefereeState::TakenPair& p) { return now - p.tick > kRaceWindowMs; });
}

bool InTakenPair(const Game& g, Cell cell) {
  return std::ranges::any_of(g.net.referee.hostPairs,
                             [cell](const RefereeState::TakenPair& p) { return p.a == cell || p.b == cell; });
}

}  // namespace

void NoteHostPair(Game& g, std::optional<Cell> first, float x, float y) {
  const auto second = CellUnderPoint(g, x, y);
  if (!Refereeing(g) || !first || !second) return;
  ForgetOldPairs(g);
  std::vector<RefereeState::TakenPair>& pairs = g.net.referee.hostPairs;
  if (pairs.size() == kMostPairsKept) pairs.erase(pairs.begin());
  pairs.push_back({*first, *second, g.clock.TickCount()});
}

bool GuestPressRaces(Game& g, PointerButton button, float x, float y) {
  if (!Refereeing(g)) return false;
  RefereeState& referee = g.net.referee;
  ForgetOldPairs(g);
  if (button != PointerButton::Primary) {
    referee.guestChoice.reset();
    return false;
  }
  const auto cell = CellUnderPoint(g, x, y);
  // The guest's board still shows a tile where this one has none when the
  // host's player took it a moment ago; a press elsewhere on an empty cell
  // does nothing there either.
  if (!cell || (!g.board.grid[cell->c][cell->r].present && !InTakenPair(g, *cell))) return false;
  if (!referee.guestChoice) {
    referee.guestChoice = cell;
    return false;
  }
  const Cell first = *std::exchange(referee.guestChoice, std::nullopt);
  const auto taken = std::ranges::find_if(referee.hostPairs, [&](const RefereeState::TakenPair& p) {
    return (p.a == first && p.b == *cell) || (p.a == *cell && p.b == first);
  });
  if (taken == referee.hostPairs.end()) return false;
  referee.hostPairs.erase(taken);
  return true;
}

void ForgetTakenPairs(Game& g) { g.net.referee = {}; }

}  // namespace parvek
