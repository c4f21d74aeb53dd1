// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/event_waits.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace parvek {

EventWaits::EventWaits() { clock_.start(); }

uint32_t EventWaits::Tick() const { return static_cast<uint32_t>(clock_.elapsed()); }

void EventWaits::WaitYielding(int16_t ms) {
  if (ms <= 0) return;
  const uint32_t start = Tick();
  while (!ended_) {
    // Unsigned subtraction keeps elapsed correct when Tick wraps past 2^32.
    const uint32_t elapsed = Tick() - start;
    if (elapsed >= static_cast<uint32_t>(ms)) return;
    QEventLoop loop;
    open_.push_back(&loop);
    // With the loop as its context, the timer goes with the loop if the loop ends early.
    QTimer::singleShot(static_cast<int>(ms - elapsed), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // A loop that cannot run (the application is quitting) ends the waits.
    if (loop.exec() != 0) ended_ = true;
    // Removed by address so that EndAll never quits a loop that has already returned.
    open_.erase(std::find(open_.begin(), open_.end(), &loop));
  }
}

void EventWaits::YieldOnce() {
  if (ended_) return;
  QEventLoop loop;
  loop.processEvents(QEventLoop::AllEvents);
}

void EventWaits::EndAll() {
  // Setting ended_ first makes every later wait return without starting a loop.
  ended_ = true;
  for (QEventLoop* loop : open_) loop->quit();
}

}  // namespace parvek
