// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/game_journals.h"

#include <utility>

#include "core/game.h"

namespace parvek {

// Held inputs are taken as soon as the recorder opens a wait. The lambda keeps `this`, so the
// recorder must not call it once this object is gone.
GameJournals::GameJournals(JournalRecorder& recorder, std::function<void(bool scoreEntered)> gameEnded)
    : recorder_(recorder), gameEnded_(std::move(gameEnded)) {
  recorder_.WhenAWaitOpens([this] { DeliverHeld(); });
}

InputOutcome GameJournals::Deliver(Game& g, const Input& input) {
  // Outside a wait the input is held and its game remembered; its outcome stays empty.
  if (!recorder_.InsideAWait()) {
    held_.push_back(input);
    game_ = &g;
    return {};
  }
  // An open delivery or a running game means the input belongs to the current journal, so no new
  // journal begins.
  if (deliveries_ > 0 || g.gameRunning) {
    const InputOutcome outcome = recorder_.Deliver(g, input);
    // Back in the wait the input came in.
    DeliverHeld();
    return outcome;
  }
  if (!recorder_.GuestGameQueued()) {
    recorder_.Begin(g);
    playedBefore_ = g.gamesPlayed;
    enteredBefore_ = g.scoresEntered;
  }
  ++deliveries_;
  const InputOutcome outcome = recorder_.Deliver(g, input);
  --deliveries_;
  // A game ended when the played count moved and none runs now. A changed entered count means it
  // reached a score table.
  if (g.gamesPlayed != playedBefore_ && !g.gameRunning) gameEnded_(g.scoresEntered != enteredBefore_);
  DeliverHeld();
  return outcome;
}

void GameJournals::DeliverHeld() {
  while (!held_.empty()) {
    const Input input = std::move(held_.front());
    held_.pop_front();
    Deliver(*game_, input);
  }
}

}  // namespace parvek
