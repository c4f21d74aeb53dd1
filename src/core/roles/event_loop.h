#pragma once
// What only the event loop can do for the core. Everything runs on one
// thread, so waits serve events, timers fire between them, and a call can be
// queued to run after the current handler has returned.
#include <cstdint>

namespace parvek {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Serves the events that are waiting and returns at once.
  virtual void YieldOnce() = 0;
  // Serves events until `ms` have passed.
  virtual void WaitYielding(int16_t ms) = 0;
  // Starts or stops the music timer, which calls PollMusic every 100 ms: a
  // timer of the loop, not a part of the sound output.
  virtual void SetMusicTimer(bool enabled) = 0;
  // Queues a call of RunGuestGame, to run after the receive handler that
  // took the host's hello has returned.
  virtual void StartGuestGame() = 0;
  // Ends the program at once: every wait and dialog returns.
  virtual void EndProgram() = 0;
};

}  // namespace parvek
