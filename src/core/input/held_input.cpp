// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/held_input.h"

#include "core/game.h"

namespace parvek {

void ApplyInOrder(Game& g, std::function<void()> again, const std::function<void()>& body) {
  if (g.input.busy) {
    g.input.held.push_back(std::move(again));
    return;
  }
  struct Busy {
    explicit Busy(Game& game) : g(game) { g.input.busy = true; }
    ~Busy() { g.input.busy = false; }
    Game& g;
  };
  {
    const Busy busy(g);
    body();
  }
  // Each held call may hold others in turn; they join the end of the queue.
  while (!g.input.held.empty()) {
    std::function<void()> call = std::move(g.input.held.front());
    g.input.held.pop_front();
    call();
  }
}

void RunInOrder(Game& g, const std::function<void()>& command) { ApplyInOrder(g, command, command); }

}  // namespace parvek
