// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's waits. Everything runs on one thread, so a wait serves the
// events that come meanwhile, and timers fire between them.
#include <cstdint>

namespace parvek {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Serves the events that are waiting and returns at once.
  virtual void YieldOnce() = 0;
  // Serves events until `ms` have passed.
  virtual void WaitYielding(int16_t ms) = 0;
};

}  // namespace parvek
