// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each game's journal begins and ends, for a program that records every
// game it plays. A game runs inside the input that starts it, and every input
// during it comes in inside one of its waits; so a journal begins at an input
// that comes while no game runs, unless a guest's game waits to start: the
// host's hello queues it, and what came with and after the hello belongs to
// it. Once an input has seen a game end, the journal holds that game whole.
//
// An input that comes while the core is busy outside its waits (the window
// serves events while it draws a path) is held, and taken as soon as the core
// stands in a wait again, or has finished with the input under way: a replay
// can only serve an input where the core waits.
#include <deque>
#include <functional>

#include "core/replay/recorder.h"

namespace parvek {

class GameJournals {
 public:
  // `gameEnded` runs after the input in which a game ended, while the
  // recorder's journal is that game's; it is told whether the game entered a
  // score table.
  GameJournals(JournalRecorder& recorder, std::function<void(bool scoreEntered)> gameEnded);
  GameJournals(const GameJournals&) = delete;
  GameJournals& operator=(const GameJournals&) = delete;

  // A held input's outcome is none: it is taken later.
  InputOutcome Deliver(Game& g, const Input& input);

 private:
  void DeliverHeld();

  JournalRecorder& recorder_;
  std::function<void(bool scoreEntered)> gameEnded_;
  int deliveries_ = 0;
  // Games played when the journal began.
  uint32_t playedBefore_ = 0;
  // Scores entered when the journal began.
  uint32_t enteredBefore_ = 0;
  std::deque<Input> held_;
  Game* game_ = nullptr;
};

}  // namespace parvek
