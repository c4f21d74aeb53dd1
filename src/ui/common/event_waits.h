// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's waits: nested event loops that sleep until an event or their
// deadline, so that a waiting game holds no processor. When the program ends,
// every open wait returns and every later one returns at once, so that the
// game unwinds.
#include <QElapsedTimer>
#include <cstdint>
#include <vector>

class QEventLoop;

namespace parvek {

class EventWaits {
 public:
  EventWaits();

  // Milliseconds since the program started, wrapping at 2^32.
  uint32_t Tick() const;
  // Serves events until at least `ms` milliseconds have passed; 0 or less
  // returns at once without serving any.
  void WaitYielding(int16_t ms);
  // Serves the events that are waiting and returns without sleeping: the
  // receive side yields after every message, so a sleep here would be paid
  // per message.
  void YieldOnce();
  void EndAll();
  bool ended() const { return ended_; }

 private:
  QElapsedTimer clock_;
  std::vector<QEventLoop*> open_;
  bool ended_ = false;
};

}  // namespace parvek
