// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/game_journals.h"

#include "core/game.h"

namespace parvek {

InputOutcome GameJournals::Deliver(Game& g, const Input& input) {
  if (deliveries_ > 0 || g.gameRunning) return recorder_.Deliver(g, input);
  if (!recorder_.GuestGameQueued()) {
    recorder_.Begin(g);
    playedBefore_ = g.gamesPlayed;
  }
  ++deliveries_;
  const InputOutcome outcome = recorder_.Deliver(g, input);
  --deliveries_;
  if (g.gamesPlayed != playedBefore_ && !g.gameRunning) gameEnded_();
  return outcome;
}

}  // namespace parvek
