// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's clock: the tick of the event loop's waits, so that a wait of
// n ms lasts at least n ms on the tick the core reads, and the calendar time.
#include "core/roles/clock.h"
#include "ui/common/event_waits.h"

namespace parvek {

class ProgramClock : public Clock {
 public:
  explicit ProgramClock(const EventWaits& waits) : waits_(waits) {}
  uint32_t TickCount() override { return waits_.Tick(); }
  double Now() override;

 private:
  const EventWaits& waits_;
};

}  // namespace parvek
